/*
 * Casts weapon skills in a stepped fight and compares what flies, sounds and wounds with a table
 * of expected forms. For a row of that table a crowd is set around the leader, each level is cast,
 * and the directions, clips and wounds gathered while the shot plays out are checked. A second
 * fixture asks that no level in the skill table lacks a row. The last one edits or boosts single
 * skills to look at bullet counts, directions and ring size, clearing old bullets before each case
 * so that only the new cast is measured.
 */
#include "engine/physics/Shape.h"
#include "fight/actors/DamageMgr.h"
#include "skills/Heading.h"
#include "skills/SkillFightTest.h"
#include "skills/SkillMgr.h"
#include "skills/SkillTable.h"
#include "support/Sounds.h"

#include <set>

namespace kestrun {
namespace {

/// How a form's first flying objects leave a caster that faces right.
enum class Aim { Any, Ahead, AheadAndBehind, AtNearest, Ring };

/// As `count`: the skill's number of bullets.
constexpr int asListed = 0;

struct Form {
    std::string id;
    int firstLevel;
    int lastLevel;
    /// Empty for a silent weapon.
    std::string sound;
    /// What one cast releases itself, and how many.
    std::string kind;
    int count = asListed;
    Aim aim = Aim::Any;
    // True if objects are still expected after the whole watch; the same flag is compared with the
    // skill's IsCastOnce.
    bool stays = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Form.
void PrintTo(const Form& form, std::ostream* out) {
    *out << form.kind;
}

// A weapon gets a new row where its expectations change. Rows may share an id but not also a first
// level, since the test name is built from the two and has to be unique.
const Form forms[] = {
    {"bd01001", 1, 5, "KuWu", "BulletKuWu", asListed, Aim::Ahead},
    {"bd01001", 6, 6, "KuWu", "DianCiQiang_Mo_Shooter", 1, Aim::Any, true},
    {"bd01002", 1, 5, "ChuiZi", "BulletChuiZi"},
    {"bd01002", 6, 6, "ChuiZi", "BulletChuiZiMo", asListed, Aim::Ring},
    {"bd01003", 1, 4, "DianGuangQiang", "BulletDianCiQiang", asListed, Aim::Ahead},
    {"bd01003", 5, 5, "DianGuangQiang", "BulletDianCiQiang", 2, Aim::AheadAndBehind},
    {"bd01003", 6, 6, "DianGuangQiang", "BulletDianCiQiang", 10, Aim::Ahead},
    {"bd01004", 1, 6, "DianCiLingYu", "BulletFangHuZhao", 1, Aim::Any, true},
    {"bd01005", 1, 5, "DunPai", "BulletDunPai"},
    {"bd01006", 1, 6, "ShouLiJian", "BulletShouLiJian", asListed, Aim::AtNearest},
    {"bd01007", 1, 6, "HuoQiang", "BulletHuoQiang", asListed, Aim::Ring},
    {"bd01008", 1, 5, "GongJian", "BulletGongJian"},
    {"bd01009", 1, 5, "HuoQiuFaSheQi", "BulletHuoQiuFaSheQi"},
    {"bd01010", 1, 6, "", "BulletWanCiLingYu", asListed, Aim::Ring},
    {"bd01011", 1, 5, "ZhanFu", "BulletZhanFu", asListed, Aim::AtNearest},
    {"bd01011", 6, 6, "ZhanFu", "BulletZhanFu_Mo", 8, Aim::Ahead},
    {"bd01012", 1, 6, "XuanTingWuRenJi", "BulletXuanTingWuRenJi", 1, Aim::Any, true},
    {"bd01013", 1, 4, "JiaTeLin", "BulletJiaTeLinShooter", 1},
    {"bd01013", 5, 5, "JiaTeLin", "BulletJiaTeLin_Xian"},
    {"bd01014", 1, 5, "ShuangJieGun", "BulletShuangJieGun"},
    {"bd01015", 1, 4, "YeDanPenSheQi1", "BulletYeDanPenSheQi", 1},
    {"bd01015", 5, 5, "YeDanPenSheQi5", "YeDanPenSheQi_Xian_Shooter", 1},
    {"bd01015", 6, 6, "YeDanPenSheQi6", "BulletYeDanPenSheQi_Mo", 1},
    {"bd01016", 1, 5, "PaoHuoZhiYuan", "BulletPaoHuoZhiYuan"},
    {"bd01017", 1, 6, "ZiBaoWuRenJi", "BulletZiBaoWuRenJi"},
};

/// Where the monster stands that is nearest to the leader.
constexpr Vec2 nearestOffset{-0.9f, -0.9f};

class WeaponsTest : public SkillFightTest, public testing::WithParamInterface<Form> {
protected:
    /// Close enough together that no shot can slip through.
    static std::vector<Ref<ActorEnemy>> Surround() {
        // Comes first because the damage check takes crowd[0] as its receiver. At about 1.27 from
        // the leader it stands inside both rings, so the nearest target is unambiguous.
        std::vector<Ref<ActorEnemy>> crowd{SpawnElite(nearestOffset)};
        for (const auto& [radius, count] : {std::pair{1.9f, 10}, {3.4f, 20}}) {
            for (int i = 0; i < count; ++i)
                crowd.push_back(SpawnElite(FromHeading(static_cast<float>(i * RingStep(count))) * radius));
        }
        for (const auto monster : crowd)
            monster->collider->isTrigger = true;
        return crowd;
    }

    /// Plays the shot out, and gives the way that each of its flying objects of the kind set off.
    std::vector<Vec2> Watch(const std::string& kind, std::span<const Ref<ActorEnemy>> crowd, std::set<float>& wounds) {
        std::vector<Vec2> ways;
        std::vector<Ref<FlyingObject>> alive;
        for (int frame = 0; frame < 400; ++frame) {
            // `before` takes last frame's list and `alive` the present one, so an object counts on
            // the frame it turns up. In the first round `before` is empty, and whatever the cast
            // released at once is counted too.
            const auto before = std::exchange(alive, Bullets());
            for (const auto bullet : alive) {
                if (std::ranges::count(before, bullet) == 0 && ClassRegistry::NameOf(typeid(*bullet)) == kind)
                    ways.push_back(WayOf(*bullet));
            }
            for (const std::string& sound : PlayingSounds())
                heard.insert(sound);
            Step();
            // Healing to full after each reading keeps the wounds of different frames apart and
            // stops damage from piling up until a monster dies.
            for (const auto monster : crowd) {
                if (const float wound = DamageTakenBy(*monster); wound > 0)
                    wounds.insert(wound);
                monster->SetHp(monster->MaxHP());
            }
        }
        return ways;
    }

    // An object without a direction of its own is judged by where it stands as seen from the
    // leader, so it must not be exactly on the leader's position.
    static Vec2 WayOf(FlyingObject& bullet) {
        if (bullet.vDir != Vec2{})
            return bullet.vDir;
        return (bullet.Position() - Leader().Position()).Normalized();
    }

    // Directions are matched by launch order, so the i-th of a ring has to point along the i-th
    // heading. An empty list fails only for AtNearest, where `at(0)` throws; the caller checks the
    // number separately.
    static void ExpectAim(Aim aim, const std::vector<Vec2>& ways) {
        const int count = static_cast<int>(ways.size());
        for (int i = 0; i < count; ++i) {
            if (aim == Aim::Ahead) {
                EXPECT_GT(ways[i].x, 0.9f);
            } else if (aim == Aim::AheadAndBehind) {
                EXPECT_EQ(ways[i].x, i == 0 ? 1 : -1);
            } else if (aim == Aim::Ring) {
                EXPECT_LT(Distance(ways[i], FromHeading(static_cast<float>(i * RingStep(count)))), 0.01f);
            }
        }
        if (aim == Aim::AtNearest) {
            EXPECT_LT(Distance(ways.at(0), nearestOffset.Normalized()), 0.01f);
        }
    }

    /// The clips that played during `Watch`.
    std::set<std::string> heard;
};

TEST_P(WeaponsTest, EveryLevelReleasesItsBulletsHurtsByTheFormulaAndEnds) {
    const Form& form = GetParam();
    Use<Physics>().IgnoreLayers("HeroBullet", "Obstacle");
    const auto crowd = Surround();
    std::weak_ptr<ExeActionInfo> shot;
    for (int level = form.firstLevel; level <= form.lastLevel; ++level) {
        SCOPED_TRACE(level);
        // An object left from the level before would look new to the first frame of `Watch` and
        // raise the count.
        BulletMgr::Instance()->Clear();
        StepSeconds(0.4f);
        // All levels of a row share one clip, so the tail of an earlier level could hide that this
        // one is silent.
        for (SoundSource* source : SoundSources())
            source->Stop();
        heard.clear();
        const SkillCombat& skill = Record(form.id, level);
        // Held weakly, so that the test does not itself keep the cast alive when its end is
        // checked.
        shot = Cast(Leader(), skill);
        std::set<float> wounds;
        const std::vector<Vec2> ways = Watch(form.kind, crowd, wounds);

        EXPECT_EQ(std::ssize(ways), form.count == asListed ? SkillMgr::GetBulletNum(Leader(), skill) : form.count);
        ExpectAim(form.aim, ways);
        EXPECT_EQ(heard.contains(form.sound), !form.sound.empty());
        DamageInfo hit{.sender = Leader(), .receiver = crowd[0], .skill = &skill};
        // Has to stop the test, as the next line reads the last element of the set. That is the
        // largest wound; smaller ones are let through.
        ASSERT_FALSE(wounds.empty());
        EXPECT_NEAR(*wounds.rbegin(), DamageMgr::TransmitDamage(hit).fDamage, 0.1f);
        EXPECT_EQ(DamageTakenBy(Leader()), 0);
        EXPECT_EQ(Bullets().empty(), !form.stays);
        EXPECT_EQ(skill.IsCastOnce(), form.stays);
    }
    shot = Cast(Leader(), Record(form.id, form.lastLevel));
    Step(5);
    ExpectNothingSurvivesTheFight(shot);
}

INSTANTIATE_TEST_SUITE_P(Forms, WeaponsTest, testing::ValuesIn(forms),
                         [](const auto& test) { return test.param.id + "_" + std::to_string(test.param.firstLevel); });

using WeaponFormsTest = GameTest;

TEST_F(WeaponFormsTest, NoLevelOfAnyWeaponIsLeftOutOfTheTable) {
    const SkillIndex& weapons = SkillTable::Instance().dicSkillIDIn;
    for (const std::string& id : weapons.Ids()) {
        // Goes only from the skill table to the rows: a row for levels that the table lacks is not
        // noticed here.
        for (const auto& [level, record] : weapons.At(id)) {
            const auto covers = [&](const Form& form) {
                return form.id == id && form.firstLevel <= level && level <= form.lastLevel;
            };
            EXPECT_TRUE(std::ranges::any_of(forms, covers)) << id << " " << level;
        }
    }
}

class WeaponShotsTest : public SkillFightTest {
protected:
    /// Counts the flying objects that set off within that time, a pooled one taken again included.
    int LaunchesWithin(float seconds) {
        int launches = 0;
        std::unordered_map<Ref<FlyingObject>, float> ages;
        for (int frame = RoundToInt(seconds / 0.02f); frame > 0; --frame) {
            Step();
            const auto before = std::exchange(ages, {});
            for (const auto bullet : Bullets()) {
                // The pool can hand out the same object again between two looks, so presence alone
                // would miss a launch. A falling fExeTime gives it away: 0.30 and then 0.02 counts
                // as a new launch, 0.30 and then 0.32 does not.
                launches += !before.contains(bullet) || before.at(bullet) > bullet->fExeTime;
                ages[bullet] = bullet->fExeTime;
            }
        }
        return launches;
    }
};

TEST_F(WeaponShotsTest, BonusBulletsJoinEveryShotButTheEvolvedShieldsAndZones) {
    Leader().addProperty("bonus", "p213,0,0,0,2");
    const struct {
        const char* id;
        int level;
        bool takesBonus;
    } cases[] = {{"bd01005", 4, true}, {"bd01005", 5, false}, {"bd01013", 5, false}};
    for (const auto& [id, level, takesBonus] : cases) {
        SCOPED_TRACE(level);
        BulletMgr::Instance()->Clear();
        const SkillCombat& skill = Record(id, level);
        const int withBonus = SkillMgr::GetBulletNum(Leader(), skill);
        ASSERT_EQ(withBonus, skill.bulletNum + 2);
        Cast(Leader(), skill);
        // The window is sized for the boosted number in each case, so that two extra bullets would
        // have time to show up where none are expected.
        EXPECT_EQ(LaunchesWithin(skill.bulletGap * static_cast<float>(withBonus) + 0.1f),
                  takesBonus ? withBonus : skill.bulletNum)
            << id;
    }
}

TEST_F(WeaponShotsTest, OnlyALoneBoltFliesTrueAndTheRowMayTurnItBack) {
    const struct {
        const char* id;
        int atkTarget;
        /// 1 ahead, -1 behind, 0 somewhat astray.
        float exactly;
    } cases[] = {{"bd01003", 0, 1}, {"bd01003", 4, -1}, {"bd01001", 0, 0}};
    for (const auto& [id, atkTarget, exactly] : cases) {
        SCOPED_TRACE(id);
        BulletMgr::Instance()->Clear();
        // Two cases edit the same skill, so both fields are set in each round and nothing is
        // carried over.
        SkillCombat& skill = Edit(id);
        skill.bulletNum = 1;
        skill.atkTarget = atkTarget;
        Cast(Leader(), skill);
        Step();
        const Vec2 way = Bullets().at(0)->vDir;
        if (exactly != 0) {
            EXPECT_EQ(way, Leader().vForward * exactly);
        } else {
            EXPECT_NE(way, Leader().vForward) << "a lone kunai still strays";
            EXPECT_GT(Dot(way, Leader().vForward), 0.9f);
        }
    }
}

TEST_F(WeaponShotsTest, AFireRingWidensWhenItsFiresWouldOverlap) {
    const float fireRadius = 0.7f;
    const struct {
        int fires;
        float atkDistance;
        // The larger of atkDistance and the room that the fires need. Twelve fires of radius 0.7
        // side by side take a circumference of 16.8, so a radius of about 2.67, which beats the 1
        // asked for. A lone fire needs only 0.22 and so stays at 2.
        float ringRadius;
    } cases[] = {{1, 0, fireRadius / std::numbers::pi_v<float>},
                 {1, 2, 2},
                 {12, 1, fireRadius * 12 / std::numbers::pi_v<float>}};
    for (const auto& [fires, atkDistance, ringRadius] : cases) {
        SCOPED_TRACE(fires);
        BulletMgr::Instance()->Clear();
        SkillCombat& skill = Edit("bd01007");
        skill.bulletNum = fires;
        skill.atkDistance = atkDistance;
        Cast(Leader(), skill);
        // There is no step between the cast and this look, so the starting places are measured.
        const auto ring = Bullets();
        ASSERT_EQ(std::ssize(ring), fires);
        EXPECT_LT(Distance(ring[0]->Position(), Leader().Position() + Vec2{0, ringRadius}), 1e-4f);
        for (const auto fire : ring) {
            EXPECT_NEAR(Distance(fire->Position(), Leader().Position()), ringRadius, 1e-4f);
        }
    }
}

} // namespace

} // namespace kestrun
