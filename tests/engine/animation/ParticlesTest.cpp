/*
 * Builds effects from markup, steps the app for a chosen time and reads back how many particles
 * live, whether the effect still plays and what area it covers.
 */
#include "engine/animation/Particles.h"

#include "engine/animation/Trail.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

using ParticlesTest = AppTest;

TEST_F(ParticlesTest, EmitsWhatItsRecipeSaysAtAnyFrameRate) {
    // Every life of 5 outlasts the second, so nothing dies before the count. Fractions are
    // dropped: a rate of 21 for half a second gives 10. The looping burst fires at 0, 0.4 and 0.8
    // seconds, which makes 6.
    const std::pair<std::string, int> countsAfterOneSecond[] = {
        {R"(burst="7")", 7},    {R"(burst="7" delay="2")", 0},       {R"(burst="7" autoplay="false")", 0},
        {R"(rate="20.5")", 20}, {R"(rate="21" duration="0.5")", 10}, {R"(burst="2" duration="0.4" loop="true")", 6}};
    for (const int frameRate : {30, 144}) {
        for (const auto& [recipe, count] : countsAfterOneSecond) {
            const Particles& system = Make(R"(<Particles life="5" )" + recipe + "/>").Get<Particles>();
            Step(frameRate, 1.f / static_cast<float>(frameRate));
            EXPECT_EQ(system.Count(), count) << recipe << " at " << frameRate;
        }
    }
}

TEST_F(ParticlesTest, PausesStopsAndLeavesTheGamesChanceAlone) {
    // A copy from before the first particle: equal bits at the end show that the effect drew
    // nothing from the shared stream.
    RandomStream untouched = Random::Stream();
    Node& root = Make(R"(<Node><Particles rate="50" life="0.5"/></Node>)");
    const Particles& system = *root.FindInChildren<Particles>();
    StepSeconds(0.3f);
    const int count = system.Count();
    Particles::PauseAll(root);
    // Twice the particles' life, so the count holds only if paused particles do not age.
    StepSeconds(1);
    EXPECT_EQ(system.Count(), count);

    Particles::PlayAll(root);
    Particles::StopAll(root);
    // Stopping ends the emission, but the effect counts as playing until its last particle has
    // died.
    EXPECT_TRUE(system.IsPlaying());
    StepSeconds(0.6f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(Random::Stream().Bits(), untouched.Bits());
}

TEST_F(ParticlesTest, APooledEffectShowsNothingWhereItLastWas) {
    Node& root = Make(R"(<Node><Particles burst="3" leftBehind="true"/><Trail/></Node>)");
    const Drawable* effects[] = {root.FindInChildren<Particles>(), root.FindInChildren<Trail>()};
    Step();
    root.SetPosition({5, 0});
    Step();
    for (const Drawable* effect : effects)
        EXPECT_TRUE(effect->Bounds().Contains({0, 0}));

    root.SetActive(false);
    root.SetActive(true);
    // A single particle or trail point kept from before would pull the left edge back to about 5.
    root.SetPosition({50, 0});
    Step();
    for (const Drawable* effect : effects)
        EXPECT_GT(effect->Bounds().min.x, 49);
}

} // namespace
} // namespace kestrun
