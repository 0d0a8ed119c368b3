/*
 * Casts weapon skills in a running fight and checks where their bullets fly, what they hurt and
 * when they end. A test usually takes a skill record, unchanged from Record or with fields altered
 * through Edit, casts it from the leader, steps time forward and reads the live bullets. Spawn
 * offsets count from the leader, and headings run clockwise from (0, 1), so (-5, 0) lies at 270.
 * Live bullets are shared by all casts of a test, so a second cast is often preceded by a clear or
 * by a wait long enough for the first to end.
 */
#include "engine/physics/Shape.h"
#include "fight/UpdateMgr.h"
#include "fight/actors/ActorPlayerFollow.h"
#include "frame/save/SaveMgr.h"
#include "skills/Heading.h"
#include "skills/SkillFightTest.h"
#include "skills/SkillMgr.h"
#include "skills/Targeting.h"
#include "skills/buffs/Buffs.h"
#include "skills/bullets/weapons/Artillery.h"
#include "skills/bullets/weapons/BulletFangHuZhao.h"
#include "skills/bullets/weapons/Drones.h"
#include "skills/bullets/weapons/Gatling.h"
#include "skills/bullets/weapons/RicochetBullets.h"
#include "skills/bullets/weapons/StraightBullets.h"
#include "skills/bullets/weapons/SwungBullets.h"
#include "skills/bullets/weapons/Turrets.h"
#include "skills/runners/SkillAble.h"

#include <set>

namespace kestrun {
namespace {

class WeaponBulletsTest : public SkillFightTest {
protected:
    // Set before any test body runs, so contacts between these two layers play no part in the
    // results.
    WeaponBulletsTest() { Use<Physics>().IgnoreLayers("HeroBullet", "Obstacle"); }

    // Measured from where the leader stands at the moment of the call, so moving the leader
    // changes the result for a bullet that stays put.
    static Vec2 FromLeader(Ref<FlyingObject> bullet) { return bullet->Position() - Leader().Position(); }

    /// Of the live bullets of a kind, in whole degrees from 0.
    template <class Kind>
    static std::vector<int> Headings() {
        std::vector<int> headings;
        // Adding 360 before the remainder turns -45 into 315 and a rounded 360 into 0. The order
        // is that of the bullet list, and most callers compare it as well as the values.
        for (const auto bullet : Bullets<Kind>())
            headings.push_back((RoundToInt(HeadingOf(bullet->vDir)) + 360) % 360);
        return headings;
    }

    /// Steps until the cast's first flying object is there.
    Ref<FlyingObject> Release(const SkillCombat& skill) {
        Cast(Leader(), skill);
        // The loop has no limit of its own, so the skill must release something. A bullet left
        // from an earlier cast would end it at once and be returned in place of the new one.
        while (Bullets().empty())
            Step();
        return Bullets().front();
    }
};

TEST_F(WeaponBulletsTest, FansAndRingsKeepTheirWholeDegreeSteps) {
    Release(Record("bd01003", 6));
    EXPECT_EQ(Headings<BulletDianCiQiang>(), (std::vector{65, 75, 85, 95, 105}));

    SkillCombat& hammers = Edit("bd01002", 6);
    hammers.bulletNum = 7;
    Cast(Leader(), hammers);
    // 360 / 7 is about 51.4, and the step is cut to 51 before it is multiplied, so the last hammer
    // is at 6 * 51 = 306. Rounding each angle by itself would give 103, 154, 206, 257 and 309
    // instead.
    EXPECT_EQ(Headings<BulletChuiZiMo>(), (std::vector{0, 51, 102, 153, 204, 255, 306}));

    Cast(Leader(), Record("bd01009"));
    Step(2);
    EXPECT_EQ(Headings<BulletHuoQiuFaSheQi>(), std::vector{0});
}

TEST_F(WeaponBulletsTest, StaggeredBulletsLeaveFromWhereTheCasterIsThenEvenInAPause) {
    SkillCombat& skill = Edit("bd01001");
    skill.bulletNum = 3;
    skill.bulletGap = 0.5f;
    skill.atkTarget = 4;
    // The pause begins before the cast, so the releases below have to be timed by something that
    // the pause does not stop.
    UpdateMgr::SetPause(true);
    Cast(Leader(), skill);
    EXPECT_TRUE(Bullets().empty());
    for (std::size_t released = 1; released <= 3; ++released) {
        // The counts are taken 0.25, 0.75 and 1.25 seconds after the cast, halfway between
        // releases that are 0.5 apart, so a frame more or less cannot change them.
        StepSeconds(released == 1 ? 0.25f : 0.5f);
        ASSERT_EQ(Bullets().size(), released);
        EXPECT_LT(FromLeader(Bullets().back()).Length(), 0.01f);
        EXPECT_LT(Bullets().back()->vDir.x, -0.9f);
        // Moving the leader after each check tells the two possible origins apart: a bullet that
        // left from the place of the cast would be 1 unit off at the second check and 2 at the
        // third.
        Leader().GetNode().SetWorldPosition(Leader().Position() + Vec2{0, 1});
    }
}

TEST_F(WeaponBulletsTest, TheTurretSweepsClockwiseFromTheFacing) {
    SkillCombat& skill = Edit("bd01001", 6);
    skill.bulletGap = 0.3f;
    skill.atkDistance = 100;
    Cast(Leader(), skill);
    StepSeconds(1);
    // Steps of 30 degrees for a gap of 0.3 seconds mean a sweep of about 100 degrees a second. The
    // tolerance of 6 degrees is then worth some 0.06 seconds, or three frames of 0.02.
    EXPECT_THAT(Headings<BulletKuWu>(), testing::Pointwise(testing::FloatNear(6), std::vector{120, 150, 180}));
}

TEST_F(WeaponBulletsTest, AResumedFightKeepsTheThrowsBesideTheTurret) {
    // The saved form is a pair of parallel arrays, so the 6 is the level of bd01001.
    SaveMgr::SetString(ResumeKey::skills, R"({"keys":["bd01001"],"values":[6]})");
    Leader().skillAble->LoadRestoration();
    Leader().skillAble->SetEnabled(true);
    std::set<int> levels;
    // Levels are gathered over 180 frames, 3.6 seconds, because the two kinds of throw need not be
    // in the air together. Kunai whose action follows are not counted. Only level 6 was saved, so
    // the 4 in the expected set shows that the restored skill brings throws of the lower level
    // with it.
    for (int frame = 0; frame < 180; ++frame, Step()) {
        for (const auto kunai : Bullets<BulletKuWu>()) {
            if (!kunai->exeActionInfo->bFollow)
                levels.insert(kunai->skillCombat->level);
        }
    }
    EXPECT_EQ(levels, (std::set{4, 6}));
}

TEST_F(WeaponBulletsTest, PairedAxesStartToEitherSideOfTheFacing) {
    // Facing (0, 1) is heading 0, which makes the two sides plain 45 and -45, with the clockwise
    // side first in the list.
    Leader().vForward = {0, 1};
    Release(Record("bd01011", 6));
    const auto axes = Bullets<BulletZhanFu_Mo>();
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_LT(Distance(FromLeader(axes[0]), FromHeading(45)), 0.3f);
    EXPECT_LT(Distance(FromLeader(axes[1]), FromHeading(-45)), 0.3f);
}

TEST_F(WeaponBulletsTest, AShurikenTurnsToTheMonsterNearestToItsThrower) {
    ActorEnemy& first = SpawnElite({0, 4});
    Step();
    SkillCombat& skill = Edit("bd01006");
    skill.bulletNum = 1;
    skill.bulletSpeed = 10;
    skill.duration = 2;
    Release(skill);
    // Spawned after the release, so the shuriken cannot have been aimed at it from the start. The
    // way to the first monster is 4 units and from there to this one 5, 9 in all, which speed 10
    // covers within the second that follows.
    ActorEnemy& nearer = SpawnElite({3, 0});
    StepSeconds(1);
    EXPECT_GT(DamageTakenBy(first), 0);
    EXPECT_GT(DamageTakenBy(nearer), 0);
}

TEST_F(WeaponBulletsTest, TheSprayCatchesUpAtEachTurnAndTheCloudKeepsToTheScreen) {
    SkillCombat& spray = Edit("bd01015");
    spray.bulletGap = 0.5f;
    const auto jet = Release(spray);
    // The jet keeps its place and direction until its gap of 0.5 seconds is over. At 0.4 it
    // therefore still lies 1 unit behind the moved leader, and at 0.6 it has turned and caught up.
    Leader().GetNode().SetWorldPosition(Leader().Position() + Vec2{1, 0});
    StepSeconds(0.4f);
    EXPECT_EQ(jet->vDir, (Vec2{0, 1}));
    EXPECT_NEAR(FromLeader(jet).x, -1, 0.01f);
    StepSeconds(0.2f);
    EXPECT_NE(jet->vDir, (Vec2{0, 1}));
    EXPECT_NEAR(FromLeader(jet).x, 0, 0.01f);
    // Without this the next Release would find the old jet and return it instead of the cloud.
    BulletMgr::Instance()->Clear();

    SkillCombat& blizzard = Edit("bd01015", 6);
    // With no gap the cloud may move at every step, so twenty steps sample many places.
    blizzard.bulletGap = 0;
    blizzard.atkDistance = 100;
    const auto cloud = Release(blizzard);
    for (int jump = 0; jump < 20; ++jump) {
        Step();
        EXPECT_NE(cloud->Position(), Leader().Position());
        // Clamping leaves a point inside the box unchanged, so equality means that the cloud is on
        // the screen.
        EXPECT_EQ(ClampedTo(ScreenBox(Leader().Position()), cloud->Position()), cloud->Position());
    }
}

TEST_F(WeaponBulletsTest, TheIcicleSpinnerWaitsAGapBeforeEachIcicleAndStopsWithItsDuration) {
    SkillCombat& skill = Edit("bd01015", 5);
    skill.bulletGap = 0.5f;
    skill.atkDistance = 100;
    // A duration of 0.4 ends before the first gap of 0.5 is over, so no icicle comes. One of 1.2
    // has room for those at 0.5 and 1.0 but not for one at 1.5.
    for (const auto& [duration, icicles] : {std::pair{0.4f, 0u}, std::pair{1.2f, 2u}}) {
        skill.duration = duration;
        Cast(Leader(), skill);
        // Just short of the first gap, which shows that the spinner waits before the first icicle
        // too.
        StepSeconds(0.45f);
        EXPECT_TRUE(Bullets<BulletYeDanPenSheQi_Xian>().empty()) << duration;
        StepSeconds(1);
        EXPECT_EQ(Bullets<BulletYeDanPenSheQi_Xian>().size(), icicles) << duration;
        EXPECT_TRUE(Bullets<YeDanPenSheQi_Xian_Shooter>().empty()) << duration;
        // Icicles still in flight would otherwise be counted in the next pass.
        BulletMgr::Instance()->Clear();
    }
}

TEST_F(WeaponBulletsTest, BombersThatFindNoRoomFollowTheLastAndAreStillSeenApart) {
    SkillCombat& skill = Edit("bd01017");
    skill.bulletNum = 20;
    Release(skill);
    const std::vector<int> headings = Headings<BulletZiBaoWuRenJi>();
    // Headings may only repeat or fall by at least 19. Twenty different ones would need 19 * 19 =
    // 361 degrees, more than the range from 0 to 359 holds, so at least one bomber has to share a
    // heading.
    for (std::size_t i = 1; i < headings.size(); ++i)
        EXPECT_TRUE(headings[i] == headings[i - 1] || headings[i] <= headings[i - 1] - 19) << i;
    // Looks at the hull below the bullet's own node, because bombers with the same heading can
    // only be told apart by where their hulls are drawn. The index fits that of the headings as
    // long as bombers are the only live bullets.
    const auto hullOf = [](int i) { return Bullets()[i]->GetNode().At("hull").WorldPosition(); };
    EXPECT_EQ(headings.at(18), headings.at(19));
    EXPECT_NE(hullOf(18), hullOf(19));
}

TEST(BulletJiaTeLinTest, ItsCurveGoesByTheNumberOfPoints) {
    const Vec2 points[] = {{0, 0}, {0, 8}, {8, 8}, {8, 0}};
    // Three points make a quadratic Bezier curve with weights 1/4, 1/2 and 1/4 at the middle: x =
    // 8/4 = 2 and y = 8/2 + 8/4 = 6. Four points make a cubic one with 1/8, 3/8, 3/8 and 1/8: x =
    // 3 + 1 = 4 and y = 3 + 3 = 6.
    EXPECT_EQ(BulletJiaTeLin::formula(std::span(points, 3), 0.5f), (Vec2{2, 6}));
    EXPECT_EQ(BulletJiaTeLin::formula(points, 0.5f), (Vec2{4, 6}));
}

TEST_F(WeaponBulletsTest, OnlyTheEnhancedHammerFreezes) {
    for (const bool isEnhanced : {false, true}) {
        SkillCombat& hammer = Edit("bd01002", 5);
        hammer.bulletNum = 1;
        hammer.shotAgl = "0,0";
        hammer.touchPro1 = isEnhanced ? "1" : "0";
        ActorEnemy& monster = SpawnDummy({0, 2});
        Cast(Leader(), hammer);
        StepSeconds(0.3f);
        // Proves the hit in both passes, so that a missing buff cannot be put down to a miss.
        EXPECT_GT(DamageTakenBy(monster), 0);
        EXPECT_EQ(monster.HasBuff(__102::id), isEnhanced);
        // The second pass spawns its monster at the same place, so the first one is removed and
        // the fight given time to settle.
        monster.OnDeath();
        StepSeconds(4);
    }
}

TEST_F(WeaponBulletsTest, AShieldSwingsOutAndFarBackAndWaitsThroughAPause) {
    SkillCombat& skill = Edit("bd01005");
    skill.atkDistance = 4;
    skill.bulletSpeed = 8;
    const auto shield = Release(skill);
    // At speed 8 the 4 units outward take 0.5 seconds, so the shield is near its far point here.
    StepSeconds(0.5f);
    // The dot product with the direction of flight gives a signed distance, positive ahead of the
    // leader and negative behind.
    EXPECT_NEAR(Dot(FromLeader(shield), shield->vDir), 4, 0.9f);

    const Vec2 held = shield->Position();
    UpdateMgr::SetPause(true);
    StepSeconds(1);
    EXPECT_EQ(shield->Position(), held);
    UpdateMgr::SetPause(false);
    // From about 4 ahead to 10 behind is 14 units in 0.54 seconds, so the way back is much faster
    // than the way out. The second spent in the pause counts for nothing.
    StepSeconds(0.54f);
    EXPECT_FALSE(shield->IsAlive());
    // The reference still gives the position of a shield that has ended, which is the place where
    // its flight stopped.
    EXPECT_NEAR(Dot(FromLeader(shield), shield->vDir), -10, 0.01f);
}

TEST_F(WeaponBulletsTest, OnlyAReflectingArrowStaysOnTheScreen) {
    const Rect screen = ScreenBox(Leader().Position());
    for (const bool reflects : {true, false}) {
        SkillCombat& skill = Edit("bd01008");
        skill.skillType = reflects ? SkillCombat::Reflecting : 0;
        const auto arrow = Release(skill);
        // Turning the arrow straight to the left makes the outcome certain: a reflection at the
        // screen's edge flips x from -1 to 1, and without one the arrow leaves the screen.
        arrow->vDir = {-1, 0};
        StepSeconds(1.2f);
        EXPECT_EQ(screen.Contains(arrow->Position()), reflects);
        EXPECT_EQ(arrow->vDir.x, reflects ? 1 : -1);
        // Lets this arrow end, since the next Release returns the first live bullet it finds.
        StepSeconds(2);
    }
}

TEST_F(WeaponBulletsTest, ArrowsAndShurikenBounceOffWalls) {
    Node& wall = Node::Create("Wall");
    // The tag is what marks the node as a wall to ricochet from. Its near edge is 5 units above
    // the leader, the distance of 6 less the radius of 1.
    wall.tag = RicochetBullet::wallTag;
    wall.SetWorldPosition(Leader().Position() + Vec2{0, 6});
    wall.Add<CircleShape>().radius = 1;
    for (const char* id : {"bd01008", "bd01006"}) {
        const auto bullet = Release(Record(id));
        // Whatever aim the cast chose is replaced by a straight course to the middle of the wall,
        // where a bounce sends the bullet back the way it came.
        bullet->SetPosition(Leader().Position());
        bullet->vDir = {0, 1};
        StepSeconds(0.7f);
        EXPECT_LT(bullet->vDir.y, -0.9f) << id;
        StepSeconds(2);
    }
}

TEST_F(WeaponBulletsTest, AxesTakeTheNearestMonstersInTurnAndThenFollowTheLast) {
    SpawnElite({0, 8});
    SpawnElite({-5, 0});
    Step();
    SkillCombat& skill = Edit("bd01011");
    skill.bulletNum = 4;
    skill.bulletGap = 0;
    Release(skill);
    // The monster 5 away at heading 270 comes first although it was spawned last, then the one 8
    // away at 0. The two axes left over repeat the last target.
    EXPECT_EQ(Headings<BulletZhanFu>(), (std::vector{270, 0, 0, 0}));
}

TEST_F(WeaponBulletsTest, SplashesPassAShareOnToTheNeighboursAlone) {
    // The neighbours stand 1.4 and 3.5 units behind the struck monster, so a splash has to reach
    // the one and miss the other.
    ActorEnemy& struck = SpawnElite({0, 2.5f});
    ActorEnemy& near = SpawnDummy({0, 3.9f});
    ActorEnemy& far = SpawnDummy({0, 6});
    Step();
    SkillCombat& star = Edit("bd01006", 5);
    star.bulletNum = 1;
    Cast(Leader(), star);
    // Stops in the first frame with damage, so that a single hit is compared with its splash of 60
    // percent.
    ASSERT_TRUE(player.WaitUntil([&] { return DamageTakenBy(struck) > 0; }));
    EXPECT_NEAR(DamageTakenBy(near), DamageTakenBy(struck) * 0.6f, 1);
    BulletMgr::Instance()->Clear();

    // Hellfire splashes only when it kills.
    SkillCombat& fire = Edit("bd01007", 6);
    fire.bulletNum = 1;
    // Keeps the fire itself off the neighbour, which can then be hurt by a splash alone.
    fire.harmRge = 1;
    StepSeconds(0.3f);
    // Brings the neighbour's damage back to zero, so that only what the fire does is measured.
    near.SetHp(near.MaxHP());
    Cast(Leader(), fire);
    StepSeconds(0.2f);
    EXPECT_EQ(DamageTakenBy(near), 0);
    // With one hit point left the next burn kills, and only then may the neighbour be hurt.
    struck.SetHp(1);
    StepSeconds(0.4f);
    EXPECT_TRUE(struck.bDeath);
    EXPECT_GT(DamageTakenBy(near), 0);
    // The far monster's health is never restored, so this check covers the star's splash as well
    // as the fire's.
    EXPECT_EQ(DamageTakenBy(far), 0);
}

TEST_F(WeaponBulletsTest, AFireBurnsAtOnceAndOnThroughItsFade) {
    ActorEnemy& monster = SpawnDummy({0, 0.5f});
    SkillCombat& fire = Edit("bd01007");
    fire.bulletNum = 1;
    // A reach of zero puts the fire at the leader's feet, where the monster half a unit away
    // stands in it.
    fire.atkDistance = 0;
    const auto flame = Release(fire);
    std::vector<int> burns;
    float wound = 0;
    int frame = 0;
    for (; flame->IsAlive(); ++frame, Step()) {
        if (std::exchange(wound, DamageTakenBy(monster)) != wound)
            burns.push_back(frame);
    }
    // Every 0.4 seconds from the first frame for 2.5 seconds, the last two after the fade began at 2.
    EXPECT_EQ(burns, (std::vector{1, 21, 41, 61, 81, 101, 121}));
    // 125 frames of 0.02 seconds are 2.5 seconds. The next burn would have come at frame 141,
    // after the end.
    EXPECT_EQ(frame, 125);
}

TEST_F(WeaponBulletsTest, OnlyHearthfireHealsTheCasterThatStandsInIt) {
    // Level 4 comes first on purpose of order: a level 5 fire still burning into another pass
    // would heal the leader there too.
    for (const int level : {4, 5}) {
        SkillCombat& fire = Edit("bd01007", level);
        fire.bulletNum = 1;
        fire.atkDistance = 0;
        // Starting from half leaves room for the gain, which is 2 percent of full health within
        // the second.
        Leader().SetHp(plentyOfHealth / 2);
        Cast(Leader(), fire);
        StepSeconds(1);
        EXPECT_EQ(Leader().Hp(), plentyOfHealth * (level == 5 ? 0.52f : 0.5f));
    }
}

TEST_F(WeaponBulletsTest, TheForceFieldGrowsInPlaceAndPushesNobody) {
    // Placed beyond the reach of the first field but inside that of level 6.
    ActorEnemy& monster = SpawnDummy({2.6f, 0});
    const Vec2 place = monster.Position();
    Cast(Leader(), Record("bd01004"));
    StepSeconds(1);
    EXPECT_EQ(DamageTakenBy(monster), 0);

    SkillCombat& dome = Edit("bd01004", 6);
    // A strong push is set so that a monster that has not moved proves the push is not applied.
    dome.repel = 500;
    Cast(Leader(), dome);
    StepSeconds(1);
    // The level 6 cast leaves one field, not two, and the children below show which look it wears.
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_TRUE(Bullets()[0]->GetNode().FindDescendant("objMo")->IsActive());
    EXPECT_FALSE(Bullets()[0]->GetNode().FindDescendant("objPuTong")->IsActive());
    EXPECT_GT(DamageTakenBy(monster), 0);
    EXPECT_EQ(monster.Position(), place);
}

TEST_F(WeaponBulletsTest, AFollowersFieldRestsBetweenItsWindows) {
    ActorPlayerFollow& follower = *Leader().vecActorPlayerFollows.at(0);
    follower.fDuration = 1;
    follower.fCD = 2;
    // The spawn offset counts from the leader, so the follower's place is first converted to one.
    ActorEnemy& monster = SpawnElite(follower.Position() - Leader().Position() + Vec2{0, 1.4f});
    follower.skillAble->AddSkill("bd01004", 1);
    StepSeconds(1.2f);
    const float before = DamageTakenBy(monster);
    EXPECT_GT(before, 0);
    // One second of work and two of rest make a cycle of 3 seconds. This check falls at 2.9, at
    // the end of the rest, and the last one at 3.2, in the next window.
    StepSeconds(1.7f);
    EXPECT_EQ(DamageTakenBy(monster), before);
    EXPECT_FALSE(Bullets()[0]->GetNode().FindDescendant("objPuTong")->IsActive());
    StepSeconds(0.3f);
    EXPECT_GT(DamageTakenBy(monster), before);
}

TEST_F(WeaponBulletsTest, TheHoverDroneFiresThePatternOfItsForm) {
    // Level 1 fires four shots 90 degrees apart and level 5 eight at 45. Level 6 fires two rounds
    // of four, the second turned 6 degrees on from the first, as in 141 and 147.
    const std::pair<int, std::vector<int>> patterns[] = {{1, {135, 225, 315, 45}},
                                                         {5, {90, 135, 180, 225, 270, 315, 0, 45}},
                                                         {6, {141, 231, 321, 51, 147, 237, 327, 57}}};
    for (const auto& [level, headings] : patterns) {
        Cast(Leader(), Record("bd01012", level));
        StepSeconds(0.14f);
        EXPECT_EQ(Headings<BulletXuanTingWuRenJi_ZiDan>(), headings) << level;
        EXPECT_EQ(Bullets<BulletXuanTingWuRenJi>().size(), 1u);
        // Empties the air of shots, which would otherwise appear among the headings of the next
        // level.
        StepSeconds(1.34f);
    }
}

TEST_F(WeaponBulletsTest, AFollowersDroneRestsUnseenAndBurstsAgainAsItWakes) {
    ActorPlayerFollow& follower = *Leader().vecActorPlayerFollows.at(0);
    follower.fDuration = 1;
    follower.fCD = 2;
    follower.skillAble->AddSkill("bd01012", 1);
    const auto isSeen = [] { return Bullets()[0]->GetNode().FindDescendant("objPuTongJi")->IsActive(); };
    StepSeconds(0.1f);
    EXPECT_TRUE(isSeen());
    EXPECT_FALSE(Bullets<BulletXuanTingWuRenJi_ZiDan>().empty());
    // At count n, (n - 1) / 10 seconds have passed, so the checks run from 1.4 to 2.9. That starts
    // 0.4 after the working second, which gives the last shots time to end.
    for (int tenth = 2; tenth <= 30; ++tenth, StepSeconds(0.1f)) {
        if (tenth >= 15) {
            EXPECT_FALSE(isSeen()) << tenth;
            EXPECT_TRUE(Bullets<BulletXuanTingWuRenJi_ZiDan>().empty()) << tenth;
        }
    }
    // The loop leaves off at 3 seconds, where the cycle of 1 + 2 begins again, and this goes just
    // past it.
    StepSeconds(0.15f);
    EXPECT_TRUE(isSeen());
    EXPECT_FALSE(Bullets<BulletXuanTingWuRenJi_ZiDan>().empty());
}

TEST_F(WeaponBulletsTest, TheDoomDroneExplodesInACrowdWithoutEnding) {
    SkillCombat& skill = Edit("bd01017", 6);
    skill.bulletNum = 1;
    skill.bulletGap = 100;
    const auto drone = Release(skill);
    StepSeconds(1.9f);
    std::vector<Ref<ActorEnemy>> crowd;
    // Five steps of 72 degrees close a ring around the drone, placed without a step in between so
    // that the crowd is complete at once.
    for (int i = 0; i < 5; ++i)
        crowd.push_back(SpawnDummy(FromLeader(drone) + FromHeading(static_cast<float>(i) * 72)));
    StepSeconds(0.2f);
    for (const auto monster : crowd)
        EXPECT_GT(DamageTakenBy(*monster), 0);
    EXPECT_TRUE(drone->IsAlive());
}

TEST_F(WeaponBulletsTest, TheGatlingRakesTheGroundBehindAndGivesItsZoneBack) {
    ActorEnemy& behind = SpawnElite({-3.5f, 0.5f});
    ActorEnemy& ahead = SpawnElite({3.5f, 0});
    ActorEnemy& onTheWay = SpawnElite({-1.2f, 0});
    Cast(Leader(), Record("bd01013"));
    StepSeconds(3.2f);
    EXPECT_GT(DamageTakenBy(behind), 0);
    // Damage is not negative, so a sum of zero clears both monsters, even the one that is closer
    // to the leader than the one hit.
    EXPECT_EQ(DamageTakenBy(ahead) + DamageTakenBy(onTheWay), 0);
    EXPECT_EQ(Leader().GetNode().FindInChildren<GatlingZone>(), nullptr);
}

TEST_F(WeaponBulletsTest, OnlyTheStormsOrbitWidens) {
    for (const int level : {5, 6}) {
        const SkillCombat& skill = Record("bd01010", level);
        const auto orb = Release(skill);
        StepSeconds(4);
        // The level 5 orb still circles at harmRge after 4 seconds, while that of level 6 has
        // moved out to atkDistance.
        EXPECT_NEAR(FromLeader(orb).Length(), level == 6 ? skill.atkDistance : skill.harmRge, 0.1f);
        StepSeconds(3);
    }
}

TEST_F(WeaponBulletsTest, ALoneNunchakuFollowsTheFacingAndNoneGrowsBeyondItsCap) {
    SkillCombat& skill = Edit("bd01014");
    skill.harmRge = 3;
    Leader().vForward = {-1, 0};
    ActorEnemy& left = SpawnElite({-2, 0});
    ActorEnemy& right = SpawnElite({2, 0});
    // The negative x mirrors the nunchaku for a leader who faces left. The size stays at 1.5
    // although harmRge is 3.
    EXPECT_EQ(Release(skill)->GetNode().Scale(), (Vec2{-1.5f, 1.5f}));
    StepSeconds(0.4f);
    EXPECT_GT(DamageTakenBy(left), 0);
    EXPECT_EQ(DamageTakenBy(right), 0);

    skill.bulletNum = 3;
    Cast(Leader(), skill);
    EXPECT_EQ(Bullets().size(), 2u);
}

TEST_F(WeaponBulletsTest, ShellsFallOnMonstersThatOutnumberThemAndElseAnywhereInReach) {
    SkillCombat& skill = Edit("bd01016");
    skill.bulletGap = 0;
    skill.bulletNum = 30;
    Release(skill);
    EXPECT_EQ(Bullets<BulletPaoHuoZhiYuan>().size(), 30u);
    StepSeconds(0.5f);
    // With no monsters about, the blasts may be anywhere in reach. The 0.6 is a margin on top of
    // atkDistance.
    for (const auto blast : Bullets<BulletPaoHuoZhiYuanDamage>())
        EXPECT_LE(FromLeader(blast).Length(), skill.atkDistance + 0.6f);
    StepSeconds(1.2f);

    skill.bulletNum = 2;
    // All three monsters share x = 4, so the check holds whichever two of them the shells choose.
    for (const float y : {-3.f, 0.f, 3.f})
        SpawnElite({4, y});
    Step();
    Release(skill);
    for (const auto shell : Bullets())
        EXPECT_FLOAT_EQ(FromLeader(shell).x, 4);
}

} // namespace

} // namespace kestrun
