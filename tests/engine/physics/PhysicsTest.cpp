/*
 * Drives the physics world step by step and checks motion, contacts, events and queries. Tests
 * build bodies and shapes from markup, then call Solve for bare steps, Listen for a step and its
 * events, or Frame for a whole app frame with interpolation. App frames alone do not move bodies.
 * Listeners write what they hear into lists, which makes the order of events part of what is
 * checked.
 */
#include "engine/physics/Physics.h"

#include "engine/app/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Shape.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Notes each event as a word and the other node's name. The note is made before onEnter runs, so a
// handler can tell from the size of the list which call it is in, and a throw loses nothing.
struct Ear final : Component, ContactListener {
    void OnTriggerEnter(Shape& other) override {
        heard.push_back("enter " + other.GetNode().name);
        if (onEnter)
            onEnter();
    }
    void OnTriggerStay(Shape& other) override { heard.push_back("stay " + other.GetNode().name); }
    void OnTriggerExit(Shape& other) override { heard.push_back("exit " + other.GetNode().name); }
    void OnCollisionEnter(Shape& other) override { heard.push_back("hit " + other.GetNode().name); }

    std::vector<std::string> heard;
    std::function<void()> onEnter;
};

/// Hears enters alone, as a bullet does.
struct EnterEar final : Component, ContactListener {
    void OnTriggerEnter(Shape& other) override { heard.push_back("enter " + other.GetNode().name); }

    std::vector<std::string> heard;
};

class PhysicsTest : public AppTest {
protected:
    // The attributes go into single-quoted markup. Without a radius the circle measures 0.5, so
    // two plain balls touch at distance 1.
    Body& Ball(const std::string& attributes = "") {
        return Make("<Body class='CircleShape' " + attributes + "/>").Get<Body>();
    }
    // Has no body, so it moves only when its node is moved.
    Node& Trigger(const std::string& attributes = "") {
        return Make("<CircleShape trigger='true' " + attributes + "/>");
    }

    void Solve(int steps = 1) {
        for (int step = 0; step < steps; ++step)
            physics.Step();
    }
    /// What the ear hears in one more step.
    std::vector<std::string> Listen(Ear& ear) {
        Solve();
        // Empties the list while returning it, so each call reports only what came since the last
        // one.
        return std::exchange(ear.heard, {});
    }
    /// A frame as the fight drives it.
    void Frame(float seconds) {
        Step(1, seconds);
        // Takes as many fixed steps as the time covers and keeps the rest in the timer.
        // Interpolation comes last because it needs the newest step and that rest.
        for (timer += seconds; timer >= Time::fixedStep; timer -= Time::fixedStep)
            physics.Step();
        physics.Interpolate(seconds, timer);
    }
    std::vector<std::string> Around(Vec2 centre, float radius, std::size_t room = 8) {
        // The query fills the room it is given and returns a count; the shrink drops the unused
        // entries before they are read.
        std::vector<Ref<Shape>> found(room);
        found.resize(physics.OverlapCircle(centre, radius, Physics::Mask("Enemy"), found));
        std::vector<std::string> names;
        for (const Ref<Shape> shape : found)
            names.push_back(shape->GetNode().name);
        return names;
    }

    Physics& physics = Use<Physics>();
    // Time not yet covered by a fixed step, carried from one Frame to the next.
    float timer = 0;
};

TEST_F(PhysicsTest, MoveToArrivesInOneStepAndLeavesNoVelocity) {
    Body& solid = Ball();
    Body& arrow = Ball("trigger='true'");
    solid.MoveTo({1, 1});
    arrow.MoveTo({-30, 0});
    Step(5);
    EXPECT_EQ(solid.GetNode().WorldPosition(), Vec2{}) << "frames alone do not step physics";
    // The second step would carry the bodies past their targets if the move had left a velocity.
    for (int step = 0; step < 2; ++step) {
        Solve();
        EXPECT_LT(Distance(solid.GetNode().WorldPosition(), {1, 1}), 1e-4f);
        EXPECT_EQ(arrow.GetNode().WorldPosition(), (Vec2{-30, 0}));
    }
}

TEST_F(PhysicsTest, MotionIsAsFastAndEvenAtAnyFrameRate) {
    for (const int rate : {30, 50, 60, 144}) {
        const float seconds = 1.f / static_cast<float>(rate);
        Body& steered = Ball();
        Body& free = Ball("position='0 5'");
        free.velocity = {4, 0};
        for (int frame = 0; frame < 2 * rate; ++frame) {
            const float before[] = {steered.GetNode().Position().x, free.GetNode().Position().x};
            Frame(seconds);
            steered.MoveTo(steered.Position() + Vec2{4, 0} * seconds);
            // The first half second is left out, so that only settled motion is measured.
            if (frame < rate / 2)
                continue;
            // Compares what is shown in each single frame, not the average: at 144 fps many frames
            // have no step, and at 30 some have two.
            ASSERT_NEAR((steered.GetNode().Position().x - before[0]) / seconds, 4, 0.02f) << rate << " fps";
            ASSERT_NEAR((free.GetNode().Position().x - before[1]) / seconds, 4, 0.02f) << rate << " fps";
        }
        EXPECT_NEAR(steered.Position().x, 8, 0.01f);
        steered.GetNode().Destroy();
        free.GetNode().Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, MovesAskedForDuringAPauseDoNotPileUp) {
    Body& body = Ball();
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        body.MoveBy({0.05f, 0});
    }
    // All requests added up would be 5 units; the limit allows only about the last few.
    Solve(5);
    EXPECT_LT(body.Position().x, 0.25f);
}

TEST_F(PhysicsTest, AThinTurnedWallStopsABodyEvenAfterASlowFrame) {
    // Scaled and turned, the wall is 0.2 thick and 10 tall, with its near face at x 1.9. Feet of
    // radius 0.3 therefore stop at 1.6.
    Ear& ear = Make("<BoxShape id='wall' boxSize='5 0.1' scale='2' rotation='90' position='2 4'/>").Add<Ear>();
    // The long stride would go from 1.3 to 2.6 in one step and never overlap the wall, so the path
    // between has to be tested.
    for (const float stride : {0.08f, 1.3f}) {
        Body& body = Make("<Body><CircleShape id='feet' radius='0.3'/></Body>").Get<Body>();
        for (int step = 0; step < 40; ++step) {
            body.MoveBy({stride, 0});
            Solve();
        }
        EXPECT_NEAR(body.Position().x, 1.6f, 0.03f);
        // One hit for more than forty steps of pushing: lasting contact is no new collision.
        EXPECT_THAT(Listen(ear), ElementsAre("hit feet"));
        // Clears the way for the second body, which starts in the same place.
        body.SetActive(false);
    }
}

TEST_F(PhysicsTest, AForceLastsOneStepAndGravityIsPerBody) {
    Body& thrown = Ball("trigger='true' mass='2' gravityScale='1'");
    Body& struck = Ball("mass='0' position='0 9'");
    thrown.AddForce({100, 0});
    struck.MoveBy({-0.01f, 0});
    struck.AddForce({0.01f, 0});
    // Fifty steps make one second. The force of 100 on mass 2 acts for only 0.02 of it and gives
    // speed 1.
    Solve(50);
    EXPECT_NEAR(thrown.velocity.x, 1, 1e-4f);
    EXPECT_NEAR(thrown.velocity.y, -9.81f, 1e-3f);
    // The push of 0.01 gives speed 2 in one step, so a mass of zero behaves like 0.0001 and not
    // like an immovable body.
    EXPECT_NEAR(struck.velocity.x, 2, 1e-3f) << "a waiting move must not swallow the knock-back";
    EXPECT_EQ(struck.Position().y, 9);

    thrown.SetActive(false);
    thrown.SetActive(true);
    // Switching a body off and on clears its velocity, so a reused one starts at rest.
    EXPECT_EQ(thrown.velocity, Vec2{});
}

TEST_F(PhysicsTest, MassZeroGivesWayAlsoAfterRescaling) {
    Body& heavy = Ball();
    Body& light = Ball("mass='0' position='1.2 0'");
    Solve();
    // The radius grows from 0.5 to 1, so the balls now overlap by 0.3. The light one alone gives
    // way, to 0.5 + 1 = 1.5.
    light.GetNode().SetScale(2);
    Solve(30);
    EXPECT_NEAR(heavy.Position().x, 0, 0.01f);
    EXPECT_NEAR(light.Position().x, 1.5f, 0.02f);
}

TEST_F(PhysicsTest, PlacingTheNodeByHandJumpsWithoutASmear) {
    Body& body = Ball();
    Frame(0.03f);
    // This move is still waiting when the node is placed, and must be dropped rather than added to
    // the new place.
    body.MoveBy({1, 0});
    body.GetNode().SetPosition({20, 0});
    // Too short for a step: 0.01 seconds were left over and 0.015 is less than 0.02. Interpolation
    // alone runs here and must not blend from the old place.
    Frame(0.005f);
    EXPECT_EQ(body.GetNode().Position(), (Vec2{20, 0}));
    Frame(0.03f);
    EXPECT_EQ(body.GetNode().Position(), (Vec2{20, 0}));
}

TEST_F(PhysicsTest, ABodyPlacedByHandBetweenStepsPushesFromItsNewPlace) {
    // Placing must work both before the body's first step and after it.
    for (const bool hasStepped : {false, true}) {
        SCOPED_TRACE(hasStepped);
        Body& still = Ball("position='20 0'");
        Body& placed = Ball("position='-5 0'");
        if (hasStepped)
            Solve();
        placed.GetNode().SetPosition({20.5f, 0});
        Solve(30);
        EXPECT_NEAR(Distance(still.Position(), placed.Position()), 1, 0.02f);
        EXPECT_NEAR(placed.Position().y, 0, 0.001f);
        // It was set down right of the other ball and must be pushed further right, which fails if
        // the push is worked out from -5.
        EXPECT_GT(placed.Position().x, 20.5f);
        EXPECT_EQ(placed.GetNode().WorldPosition(), placed.Position());
        still.GetNode().SetActive(false);
        placed.GetNode().SetActive(false);
    }
}

TEST_F(PhysicsTest, TriggersMovedByTheirNodeEnterStayAndExit) {
    Ear& ear = Trigger().Add<Ear>();
    Node& shot = Trigger("id='shot' position='3 0'");
    EXPECT_THAT(Listen(ear), IsEmpty());
    // The radii add up to 1, so 0.9 is a touch. At half scale they add up to 0.75 and the contact
    // ends.
    shot.SetPosition({0.9f, 0});
    EXPECT_THAT(Listen(ear), ElementsAre("enter shot"));
    EXPECT_THAT(Listen(ear), ElementsAre("stay shot"));
    shot.SetScale(0.5f);
    EXPECT_THAT(Listen(ear), ElementsAre("exit shot"));
    // A mirrored scale counts by its size, so the radius is back at 0.5.
    shot.SetScale({-1, 1});
    EXPECT_THAT(Listen(ear), ElementsAre("enter shot"));

    shot.SetActive(false);
    shot.SetActive(true);
    EXPECT_THAT(Listen(ear), ElementsAre("exit shot", "enter shot")) << "a reused object is a new arrival";
    shot.Get<Shape>().SetEnabled(false);
    EXPECT_THAT(Listen(ear), ElementsAre("exit shot"));
    shot.Get<Shape>().SetEnabled(true);
    Listen(ear);
    // Unlike a disabled shape, a destroyed one sends no exit.
    shot.Destroy();
    Step();
    EXPECT_THAT(Listen(ear), IsEmpty());
}

TEST_F(PhysicsTest, EventsComeInOrderOfSpawningAndAreRecheckedOneByOne) {
    Node& bullet = Trigger("radius='5'");
    Ear& ear = bullet.Add<Ear>();
    Ball("id='first' position='2 2'");
    Body& second = Ball("id='second' position='-2 0'");
    Ball("id='third' position='0 -2'");
    Ball("id='fourth' position='2 -2'");
    // The first call recycles the second ball, which ends that contact before its turn, so the
    // third is next. That call recycles the bullet itself, and the fourth is never told. Each call
    // also throws, which must be reported without stopping the rest.
    ear.onEnter = [&] {
        Node& pooled = ear.heard.size() == 1 ? second.GetNode() : bullet;
        pooled.SetActive(false);
        pooled.SetActive(true);
        throw std::runtime_error("a faulty handler");
    };
    EXPECT_THAT(Listen(ear), ElementsAre("enter first", "enter third"));
    EXPECT_EQ(TakeFailures().size(), 2u);
}

TEST_F(PhysicsTest, AShapeStaysDeafOnlyToWhatNoneOfItsListenersHears) {
    Node& bullet = Trigger("id='bullet'");
    EnterEar& bulletEar = bullet.Add<EnterEar>();
    Node& monster = Trigger("id='monster' position='0.5 0'");
    EnterEar& monsterEar = monster.Add<EnterEar>();
    Ear& ear = monster.Add<Ear>();
    Solve(3);
    EXPECT_THAT(bulletEar.heard, ElementsAre("enter monster"));
    EXPECT_THAT(monsterEar.heard, ElementsAre("enter bullet"));
    // The monster's two listeners differ: the one that hears only enters must not keep the stays
    // from the other.
    EXPECT_THAT(ear.heard, ElementsAre("enter bullet", "stay bullet", "stay bullet"));

    // Joins while the contact lasts, so it hears a stay and no enter.
    Ear& lateEar = bullet.Add<Ear>();
    EXPECT_THAT(Listen(lateEar), ElementsAre("stay monster"));
    bullet.SetPosition({3, 0});
    EXPECT_THAT(Listen(lateEar), ElementsAre("exit monster"));
}

TEST_F(PhysicsTest, MonstersPassThroughTheLeadersFeetButTouchItsTrigger) {
    Node& leader = Make("<Body id='leader' class='CircleShape' trigger='true'><CircleShape id='feet'/></Body>");
    Ear& leaderEar = leader.Add<Ear>();
    Body& monster = Ball("id='monster' position='0.2 0' physicsLayer='Enemy'");
    Ear& ear = monster.GetNode().Add<Ear>();
    // Only this pair of shapes is ignored. The leader's own circle is a trigger and still reports
    // the monster.
    monster.GetNode().Get<Shape>().Ignore(leader.At("feet").Get<Shape>());
    EXPECT_THAT(Listen(ear), ElementsAre("enter leader"));
    EXPECT_THAT(leaderEar.heard, ElementsAre("enter monster"));
    EXPECT_EQ(monster.Position(), (Vec2{0.2f, 0}));

    // A solid ball that overlaps the monster and would push it if the layers were not ignored
    // before the next step.
    Ball("position='0.5 0'");
    physics.IgnoreLayers("Enemy", "Default");
    EXPECT_THAT(Listen(ear), ElementsAre("exit leader"));
    EXPECT_EQ(monster.Position(), (Vec2{0.2f, 0}));
}

TEST_F(PhysicsTest, ABodyCanTurnFromSolidToTriggerAndBack) {
    Make("<BoxShape position='2 0'/>");
    Body& body = Ball();
    // The box spans 1.5 to 2.5. The solid ball stops at 1, passes through as a trigger to 1 + 4 =
    // 5, and coming back solid stops at 3.
    for (const auto& [isTrigger, speed, end] : {std::tuple{false, 4.f, 1.f}, {true, 4.f, 5.f}, {false, -4.f, 3.f}}) {
        body.GetNode().Get<Shape>().isTrigger = isTrigger;
        body.velocity = {speed, 0};
        Solve(50);
        EXPECT_NEAR(body.Position().x, end, 0.03f);
    }
}

TEST_F(PhysicsTest, QueriesSeeTheLastStepByLayerAndKeepTheNearest) {
    Ball("id='far' physicsLayer='Enemy' position='-3 -3'");
    Node& bat = Trigger("id='bat' physicsLayer='Enemy' position='1 0'");
    Ball("id='near' physicsLayer='Enemy' position='0 2'");
    Ball("id='friend'");
    // Nothing has been stepped yet, so queries find nothing.
    EXPECT_THAT(Around({}, 9), IsEmpty());
    Solve();
    EXPECT_THAT(Around({}, 9), UnorderedElementsAre("far", "bat", "near"));
    // With room for two, the farthest of the three is left out.
    EXPECT_THAT(Around({}, 9, 2), UnorderedElementsAre("bat", "near"));
    std::array<Ref<Shape>, 4> found;
    EXPECT_EQ(physics.OverlapBox({}, {9, 1}, Physics::Mask("Enemy"), found), 1);

    EXPECT_TRUE(physics.AnyInCircle({1, 0}, 0.1f, Physics::Mask("Enemy")));
    bat.SetActive(false);
    bat.SetActive(true);
    // A shape switched off and on stays out of queries until the next step takes it in again.
    EXPECT_FALSE(physics.AnyInCircle({1, 0}, 0.1f, Physics::Mask("Enemy")));
    EXPECT_THAT(Around({}, 2), ElementsAre("near"));
}

} // namespace
} // namespace kestrun
