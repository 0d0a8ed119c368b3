/*
 * Checks who receives a dispatched event, and in which state the handlers are left afterwards. A
 * Listener adds up the amounts it is given, so one sum shows how many of its handlers ran in each
 * dispatch.
 */
#include "frame/events/GlobalEvent.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

// Shares an enumerator name with EMCommonEvent, to show that the enum's type is part of the key.
enum class OtherEvent { None, MaterialChange };
constexpr auto key = EMCommonEvent::MaterialChange;

struct Listener : Object {
    void Add(const ObjectArray& args) { sum += args.Get<int>(0); }
    void Fail() { throw std::runtime_error("broken"); }
    void Leave() { GlobalEvent::RemoveEvent(key, {this, &Listener::Add}); }

    int sum = 0;
};

class GlobalEventTest : public AppTest {
protected:
    Listener listener;
};

TEST_F(GlobalEventTest, HandlersCountByObjectAndMethodAndRunFromASnapshot) {
    GlobalEvent::AddEvent(key, {&listener, &Listener::Leave});
    GlobalEvent::AddEvent(key, {&listener, &Listener::Add});
    GlobalEvent::AddEvent(key, {&listener, &Listener::Add});
    {
        Listener gone;
        GlobalEvent::AddEvent(key, {&gone, &Listener::Fail});
    }
    GlobalEvent::DispatchEvent(OtherEvent::MaterialChange, {1000});
    for (int amount : {1, 10, 100})
        GlobalEvent::DispatchEvent(key, {amount});
    // The first dispatch runs both Adds although Leave has just removed one: 1 + 1. The second
    // runs the one that is left: 10. The third finds none, which makes 12. Neither the destroyed
    // listener nor the other enum's 1000 takes part.
    EXPECT_EQ(listener.sum, 12);
}

TEST_F(GlobalEventTest, AFailureSparesUseOnceHandlersWhichThenEmptyTheKey) {
    GlobalEvent::AddEvent(key, {&listener, &Listener::Fail});
    GlobalEvent::AddEvent(key, {&listener, &Listener::Add});
    GlobalEvent::AddEvent(key, {&listener, &Listener::Add}, true);
    GlobalEvent::DispatchEvent(key, {1});
    GlobalEvent::DispatchEvent(key, {10});
    // The failure stops the ordinary Add, but the use-once Add still runs and gives 1. The key is
    // empty after that, so the 10 reaches nobody and "broken" is reported once.
    EXPECT_EQ(listener.sum, 1);
    EXPECT_THAT(TakeFailures(), testing::ElementsAre("broken"));
}

} // namespace
} // namespace kestrun
