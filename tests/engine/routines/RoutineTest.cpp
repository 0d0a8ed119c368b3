/*
 * Checks when routines and delayed invocations run and what ends them. Routines are coroutines
 * started on `host`; the tests advance the clock with Step() and read `count` to see how far they
 * came. Starting a routine runs it up to its first wait, so `count` can change before any step.
 */
#include "engine/app/Time.h"
#include "engine/routines/Invocations.h"
#include "engine/scene/Component.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

/// Runs `onStep` in its next fixed step.
struct FixedStepper final : Component {
    void EachFixedStep() override {
        // Emptied before the call, so that it runs once.
        if (onStep)
            std::exchange(onStep, {})();
    }
    std::function<void()> onStep;
};

class RoutineTest : public AppTest {
protected:
    Routine Count(Wait wait, int times) {
        for (int i = 0; i < times; ++i) {
            ++count;
            co_await wait;
        }
    }
    Routine CountThenFail() {
        co_await Count(Wait::Frame(), 2);
        throw std::runtime_error("broken");
    }
    Routine HideOwnHost() {
        co_await Wait::Frame();
        // The routine still runs on to its next wait, so Count() adds one before the routine ends
        // with its host.
        host->SetActive(false);
        co_await Count(Wait::Frame(), 5);
    }

    Ref<Component> host = Node::Create("host").Add<Component>();
    int count = 0;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndWaitsInScaledTime) {
    host->SetActive(false);
    host->StartRoutine(Count(Wait::Seconds(0.1f), 9));
    EXPECT_EQ(count, 1);
    // Frames last 0.02 s, so the wait of 0.1 s ends with the fifth.
    Step(4);
    EXPECT_EQ(count, 1);
    Step();
    EXPECT_EQ(count, 2);
    Time::SetScale(0);
    Step(50);
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, AWaitForAFixedStepBegunInOneIsForTheNext) {
    host->GetNode().Add<FixedStepper>().onStep = [this] { host->StartRoutine(Count(Wait::FixedStep(), 9)); };
    Step(1, Time::fixedStep);
    EXPECT_EQ(count, 1);
    Step(1, Time::fixedStep / 2);
    EXPECT_EQ(count, 1);
    // With the half step left over this makes 2.5, so two fixed steps run.
    Step(1, Time::fixedStep * 2);
    EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, EndsByNameOrWithItsHost) {
    const RoutineHandle named = host->StartRoutine(Count(Wait::Frame(), 9), "named");
    const RoutineHandle other = host->StartRoutine(HideOwnHost());
    host->StopRoutine("named");
    EXPECT_FALSE(named.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    Step();
    host->SetActive(true);
    Step(5);
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, AFailureAfterANestedRoutineIsReportedOnce) {
    host->StartRoutine(CountThenFail());
    Step(5);
    EXPECT_EQ(count, 2);
    EXPECT_THAT(TakeFailures(), testing::ElementsAre("broken"));
}

TEST_F(RoutineTest, InvocationsOutlastInactivityButNotTheirOwner) {
    // Due at 0.5, 1.5 and 2.5 s, which makes the three calls expected.
    Invocations::InvokeRepeating(0.5f, 1, {host, [this] { ++count; }});
    Invocations::Invoke(1, {host, [this] { count += 100; }}, "cancelled");
    Invocations::Cancel(host, "cancelled");
    host->SetActive(false);
    StepSeconds(3);
    host->GetNode().Destroy();
    StepSeconds(3);
    EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, TheLocalsOfAStoppedRoutineMayStartAndStopOthersAsTheyGo) {
    // A shared_ptr with a deleter calls it even for a null pointer, so tidyUp runs when the
    // stopped coroutine lets go of its parameter. Each of the two calls starts a Count() of 3,
    // which makes 6.
    const auto hold = [](std::shared_ptr<void>) -> Routine { co_await Wait::Frame(); };
    const auto tidyUp = [this](void*) {
        host->StopRoutine("other");
        host->StartRoutine(Count(Wait::Frame(), 3));
    };
    host->StartRoutine(hold({nullptr, tidyUp})).Stop();
    host->StartRoutine(hold({nullptr, tidyUp})).Stop();
    host->StartRoutine(hold(nullptr), "other");
    Step(5);
    EXPECT_EQ(count, 6);
}

} // namespace
} // namespace kestrun
