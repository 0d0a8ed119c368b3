/*
 * Drives the base rules of flying objects with a bullet that adds no behaviour of its own.
 * `Launch` builds a cast from the shared skill record, takes a bullet from BulletMgr and starts
 * it; the tests then call OnHit by hand or step the fight. What a test changes in the record has
 * to be set before the launch that loads it.
 */
#include "engine/resources/Resources.h"
#include "fight/actors/ActorPlayerFollow.h"
#include "skills/SkillFightTest.h"
#include "skills/actions/SkillActionBase.h"

namespace kestrun {
namespace {

/// Does nothing but the base rules, and counts its updates.
class ProbeBullet final : public FlyingObject {
public:
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs&) override { BeginFlight(info); }
    void IUpdate(float) override {
        ++updates;
        duringUpdate();
    }

    int updates = 0;
    Callback<> duringUpdate;
};
// Lets the resource "<ProbeBullet/>" be turned into this class by its name, on which the cast in
// `Launch` relies.
REGISTER_CLASS(ProbeBullet);

class FlyingObjectTest : public SkillFightTest {
protected:
    FlyingObjectTest() { Use<Resources>().Put("Probe.xml", "<ProbeBullet/>"); }

    ProbeBullet& Launch(ActorBase& caster = Leader()) {
        const auto shot = std::make_shared<ExeActionInfo>();
        shot->skillInfo = {SkillActionBase::Load(skill), caster, {}};
        FlyingObject& bullet = BulletMgr::Instance()->GenarateBullet("Probe", caster.Position());
        bullet.OnStartFly(shot, {});
        return static_cast<ProbeBullet&>(bullet);
    }

    SkillCombat& skill = Edit("ms001");
};

TEST_F(FlyingObjectTest, OnlyDamagingHitsUseUpPenetration) {
    skill.skillType = SkillCombat::Penetrating;
    ProbeBullet& bullet = Launch(*Leader().vecActorPlayerFollows.at(0));
    bullet.iPenetrateCount = 1;
    ActorEnemy& first = SpawnDummy({5, 0});
    ActorEnemy& second = SpawnDummy({7, 0});

    EXPECT_FALSE(bullet.OnHit(Leader().GetNode())) << "a follower's shot passes its leader";
    EXPECT_FALSE(bullet.OnHit(Node::Create("Rock")));
    const std::optional<DamageInfo> hit = bullet.OnHit(first.GetNode());
    ASSERT_TRUE(hit);
    EXPECT_NEAR(DamageTakenBy(first), hit->fDamage, 1);
    EXPECT_FALSE(bullet.OnHit(first.GetNode())) << "still recovering";
    EXPECT_TRUE(bullet.IsAlive());

    // With a count of 1 the first wound is survived and the second ends the flight. The leader,
    // the rock and the repeated hit in between must not have used the count up.
    EXPECT_TRUE(bullet.OnHit(second.GetNode()));
    EXPECT_FALSE(bullet.IsAlive());
    bullet.OnFlyingComplete();
    // The bullet was completed a second time after its end. The first launch takes it from the
    // pool again; the second must get another object while that one is flying.
    EXPECT_EQ(&Launch(), &bullet);
    EXPECT_NE(&Launch(), &bullet) << "it must not be in the pool twice";
}

TEST_F(FlyingObjectTest, EachTriggerRunsItsEffectOnTheRightActor) {
    using enum TouchSlot::Trigger;
    // The order matters: values below Rock touch the monster, those above it the caster.
    enum Touch { Wound, Killing, Rock, CasterAtOnce, CasterLater };
    const struct {
        TouchSlot::Trigger trigger;
        std::vector<Touch> healsCaster;
    } cases[] = {{Kill, {Killing}},
                 {AnyTouch, {Wound, Killing, Rock, CasterAtOnce, CasterLater}},
                 {ReturnToCaster, {CasterLater}},
                 {Damage, {}},
                 {Never, {}}};
    skill.skillType = 0;
    for (const auto& [trigger, healsCaster] : cases) {
        skill.touchSlots[1] = {trigger, {"103", "1", "5", "", 0}};
        for (const Touch touch : {Wound, Killing, Rock, CasterAtOnce, CasterLater}) {
            ActorEnemy& monster = SpawnDummy({5, 0});
            monster.SetHp(touch == Killing ? 1 : 5000);
            Leader().SetHp(100);
            ProbeBullet& bullet = Launch();
            // A return to the caster counts only after more than 0.2 seconds of flight, so the two
            // caster touches lie on either side of that limit.
            bullet.fExeTime = touch == CasterLater ? 0.21f : 0.2f;
            Node& touched = touch == Rock  ? Node::Create("Rock")
                            : touch < Rock ? monster.GetNode()
                                           : Leader().GetNode();
            const std::optional<DamageInfo> hit = bullet.OnHit(touched);

            EXPECT_EQ(Leader().Hp(), 100 + 5 * std::ranges::count(healsCaster, touch)) << int(trigger) << " " << touch;
            if (touch == Wound) {
                // The Damage trigger runs its effect on the struck monster and not on the caster,
                // so the 5 points come back here.
                EXPECT_NEAR(monster.Hp(), 5000 - hit->fDamage + (trigger == Damage ? 5 : 0), 1);
            }
            if (!monster.bDeath)
                monster.OnOutside();
        }
    }
    skill.touchSlots[1].trigger = AnyTouch;
    // With `false` even AnyTouch stays without effect. The leader still has 100 from the loop,
    // whose last case heals nobody.
    Launch().OnHit(Leader().GetNode(), false);
    EXPECT_EQ(Leader().Hp(), 100);
}

TEST_F(FlyingObjectTest, TheUpdateReachesNewBulletsAndSkipsTheOneBehindAnEndedOne) {
    ProbeBullet& emitter = Launch();
    ProbeBullet& ending = Launch();
    ProbeBullet& behind = Launch();
    ProbeBullet& carried = Launch();
    ProbeBullet* emitted = nullptr;
    // The launch order sets up the case: the emitted bullet joins the end of the list and is still
    // reached in this step, while `ending` drops out and `behind`, right after it, misses one
    // turn.
    emitter.duringUpdate = {emitter, [&] { emitted = &Launch(); }};
    ending.duringUpdate = {&ending, &ProbeBullet::OnFlyingComplete};
    Step();
    EXPECT_EQ(behind.updates, 0);
    EXPECT_EQ(emitted->updates, 1);

    carried.GetNode().Destroy();
    Step(2);
    EXPECT_EQ(behind.updates, 2) << "a bullet destroyed from outside must not stop the others";
}

} // namespace
} // namespace kestrun
