/*
 * Checks the timing of tweens and sequences: delays, loops, pausing, killing and completion. The
 * tests step the clock and compare the node's placement and the number of calls that the shared
 * callback has counted.
 */
#include "engine/tween/Tween.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

class TweenTest : public AppTest {
protected:
    Ref<Node> node = Node::Create("node");
    int calls = 0;
    Callback<> call{node, [this] { ++calls; }};
};

TEST_F(TweenTest, StartsFromWhereItsDelayFindsTheNodeAndLandsExactly) {
    Tweens::LocalMove(node, {0.3f, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete(call);
    node->SetPosition({-0.1f, 0});
    // Half a second of delay and half of the movement have passed. The way from -0.1 to 0.3 is
    // half done, at 0.1.
    StepSeconds(1);
    EXPECT_NEAR(node->Position().x, 0.1f, 1e-4f);
    StepSeconds(1);
    EXPECT_EQ(node->Position().x, 0.3f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AKilledTweenStaysPutAndNeverCompletes) {
    Tweens::Scale(node, 3, 1).SetEase(Ease::Linear).SetLoops(2, Tween::Loop::Yoyo).OnComplete(call);
    // The second loop runs backwards, so halfway through it the scale is 2 again.
    StepSeconds(1.5f);
    Tweens::KillAll();
    StepSeconds(1);
    EXPECT_NEAR(node->Scale().x, 2, 1e-3f);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ALoopingSequenceCallsOnceALoopAndCanPause) {
    const Ref<Tween> loop = Tweens::NewSequence(node)
                                .Append(Tweens::Scale(node, 2, 0.5f))
                                .AppendInterval(0.5f)
                                .AppendCallback(call)
                                .SetLoops(Tween::forever);
    // A loop lasts 1 s with its callback at the end, so two have been called. The third loop is in
    // its interval, with the scale at 2.
    StepSeconds(2.7f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->Scale().x, 2);
    loop->Pause();
    StepSeconds(2);
    EXPECT_EQ(calls, 2);
    node->Destroy();
    Step(2);
    EXPECT_FALSE(loop);
}

TEST_F(TweenTest, RoundingNeverStartsALoopBeyondTheLast) {
    // In frames of 0.02 s these times reach the end of the third loop, but not yet their sum.
    Tweens::NewSequence(node).AppendCallback(call).AppendInterval(0.14f).SetDelay(0.16f).SetLoops(3);
    StepSeconds(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, ATweenKilledInItsLastUpdateDoesNotComplete) {
    // With no duration the first update is also the last, and the kill comes between it and the
    // completion.
    Tweens::Scale(node, 2, 0).OnUpdate({node, Tweens::KillAll}).OnComplete(call);
    Step(2);
    EXPECT_EQ(calls, 0);
}

TEST(SmoothDamp, ArrivesWithoutPassingTheTarget) {
    float value = 0;
    // The speed is far too high on purpose: unchecked, the first frame alone would go about 8
    // units.
    float velocity = 500;
    for (int frame = 0; frame < 60; ++frame)
        ASSERT_LE(value = SmoothDamp(value, 10, velocity, 0.1f, 1.f / 60), 10);
    EXPECT_NEAR(value, 10, 1e-3f);
}

} // namespace
} // namespace kestrun
