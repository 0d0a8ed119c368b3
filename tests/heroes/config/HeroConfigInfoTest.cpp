/*
 * Checks how table cells turn into hero effects, sentences and force bonuses. The fixture pins
 * known cells for the three stars of one kind and then lets the config managers read them, so Pin
 * has to come before Init. The tests fetch a config by its star and compare totals, lists and
 * texts. The force test follows the same order with its own rows and ForceConfigMgr.
 */
#include "frame/LanguageMgr.h"
#include "heroes/HeroTest.h"
#include "heroes/config/ForceConfigMgr.h"
#include "tables/keys/force.h"
#include "tables/keys/heroLv.h"
#include "tables/keys/heroResl.h"

namespace kestrun {
namespace {

/// hero018, which has three stars, with known effects.
class HeroConfigInfoTest : public HeroTest {
protected:
    HeroConfigInfoTest() {
        // Entries are split by semicolons and fields by commas. In a perk the fourth field tells a
        // rate (1) from a flat number (0), and the last is the number. A life skill has the same
        // pair after its id.
        const char* perks[] = {"p201,0,0,1,0.25", "p201,1,1,1,0.5;p201,0,0,0,3", "p202,0,0,0,4"};
        const char* lifeSkills[] = {"411,1,0.25", "411,0,10", "411,1,0.5"};
        for (int star = 1; star <= 3; ++star) {
            const auto row = Tables::heroLv().GetByKey(fmt::format("hero018_1_{}", star));
            Pin(row.Text(heroLvType::panelEft), perks[star - 1]);
            Pin(row.Text(heroLvType::lifeSkill), lifeSkills[star - 1]);
            Pin(row.Text(heroLvType::mtlMnt), "matCoin,6");
            Pin(row.Text(heroLvType::teamSkill), fmt::format("A500,{},9", star));
            Pin(row.Text(heroLvType::feature), "420");
            Pin(row.Text(heroLvType::forceId), "454");
            Pin(Tables::heroResl().Text(GradeKey(1, star), heroReslType::awardValue), "0.125");
        }
        HeroConfigInfoMgr::Instance().Init();
        HeroResMgr::Instance().Init();
    }

    // The result is dereferenced unchecked, so the star must be 1 to 3; a lookup for star 4 gives
    // null.
    static const HeroConfigInfo& AtStar(int star) {
        return *HeroConfigInfoMgr::Instance().getHeroInfoByHeroIdAndQualityAndStar("hero018", 1, star);
    }
};

TEST_F(HeroConfigInfoTest, EffectsAddUpOverTheStarsReached) {
    const auto perks = AtStar(2).GetTotalPanelEfts(HeroEffectKind::property);
    ASSERT_EQ(perks.size(), 2u);
    // Star 1 gives 0.25 and star 2 adds 0.5. They are summed although their middle flags differ,
    // and the total does not count as base. The flat 3 stays an entry of its own, because rates
    // and flat numbers are not mixed.
    EXPECT_EQ(perks[0].num, 0.75f);
    EXPECT_FALSE(perks[0].IsBase());
    EXPECT_EQ(perks[1].num, 3);
    // Asked after star 2, this also shows that summing did not change the config of star 1.
    EXPECT_EQ(AtStar(1).GetTotalPanelEfts(HeroEffectKind::property).at(0).num, 0.25f);

    const SkillBase* gold = AtStar(2).getLifeSkillById(LifeSkillId::PatrolGoldAddRate);
    // The rate comes from star 1 and the fixed 10 from star 2. The 0.5 of star 3 is not reached
    // yet and must stay out.
    EXPECT_EQ(gold->addRateNum, 0.25f);
    EXPECT_EQ(gold->addFixedNum, 10);
    EXPECT_FALSE(AtStar(2).getLifeSkillById(LifeSkillId::AutoCollect));
    // Three stars with 6 coins apiece make 18.
    EXPECT_EQ(AtStar(3).getResourcesAdd().At("matCoin"), 18);

    EXPECT_FALSE(HeroConfigInfoMgr::Instance().getHeroInfoByHeroIdAndQualityAndStar("hero018", 1, 4));
    EXPECT_EQ(HeroConfigInfoMgr::Instance().getQualityByHeroId("nobody"), "");
}

TEST_F(HeroConfigInfoTest, TheDetailListShowsWhatIsOwnedAndWhatEachStarWillBring) {
    std::vector<std::string> lines;
    for (const auto& [effect, isUnlocked, isNext, star] : AtStar(2).GetAllPanelEfts())
        lines.push_back(fmt::format("{} {} at {}{}{}", effect.id, effect.num, star, isUnlocked ? "" : " locked",
                                    isNext ? " next" : ""));
    // Nothing is summed in this list, so p201 has three lines. The team skill is the exception to
    // listing every star: A500 appears once, with the number of star 2 in place of that of star 1.
    // What star 3 brings comes last, marked as locked and next.
    EXPECT_THAT(lines, testing::ElementsAre("420 0.25 at 1", "454 1 at 1", "A500 2 at 2", "411 0.25 at 2",
                                            "411 10 at 2", "p201 0.25 at 1", "p201 0.5 at 2", "p201 3 at 2",
                                            "411 0.5 at 3 locked next", "p202 4 at 3 locked next"));
}

TEST_F(HeroConfigInfoTest, DescriptionsFillInTheirNumbers) {
    LanguageMgr::Instance().ChangeLanguageType(LanguageCode::english);
    const auto pair = [](panelEftBean effect, float second) {
        effect.num2 = second;
        return effect;
    };
    // A rate is multiplied by 100, so 0.15 reads 15%, while a flat 8 stays 8. The sentence for
    // A500 has two slots, filled from num and num2. The one for 404 has none, so its 3 is put at
    // the end and num2 is not shown.
    const std::pair<panelEftBean, const char*> cases[] = {
        {{"p201", "0", "0", "1", 0.15f}, "Attack +15%"},
        {{"p201", "1", "1", "0", 8}, "Own weapon: Base Attack +8"},
        {{"1", "407", 0.125f}, "Mission success +12.5%"},
        {pair({"1", "A500", 0.125f}, 0.2f), "As a follower, rests 12.5% sec, then fires for 20% sec"},
        {pair({"0", "404", 3}, 4), "Collects patrol loot by itself3"},
    };
    for (const auto& [effect, text] : cases)
        EXPECT_EQ(effect.GetDesc(), text);
}

TEST_F(HeroConfigInfoTest, AForceGivesOnlyTheLastTierReached) {
    // Two tiers of one force, reached with two and with four heroes. In the second, 454 and
    // ForcePatrolAddCell are two spellings of the same skill.
    for (const auto& [key, need, effects] :
         {std::tuple{"A1", "2", "451,1,0.25"}, {"A2", "4", "454,0,10;ForcePatrolAddCell,1,0.5"}}) {
        Pin(Tables::force().Text(key, forceType::forceId), "451");
        Pin(Tables::force().Text(key, forceType::needNum), need);
        Pin(Tables::force().Text(key, forceType::effectValue), effects);
    }
    ForceConfigMgr& forces = ForceConfigMgr::Instance();
    forces.Init();
    EXPECT_FALSE(forces.getLifeSkillDicByForeIdAndNum("451", 1));
    EXPECT_FALSE(forces.getLifeSkillDicByForeIdAndNum("", 9));
    EXPECT_EQ(forces.getLifeSkillDicByForeIdAndNum("superHero", 3)->At(LifeSkillId::ForcePatrolAddGold).addRateNum,
              0.25f);

    // Four heroes meet both needs, yet the skill of the first tier is absent, since tiers replace
    // one another. The two entries of the second tier merge into one skill with a fixed 10 and a
    // rate of 0.5.
    const LifeSkills top = forces.getLifeSkillDicByForeIdAndNum("451", 4).value();
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top.At(LifeSkillId::ForcePatrolAddCell).addFixedNum, 10);
    EXPECT_EQ(top.At(LifeSkillId::ForcePatrolAddCell).addRateNum, 0.5f);
    // An unknown force is an error, unlike a count below the first tier, which gives an empty
    // result.
    EXPECT_ANY_THROW(forces.getLifeSkillDicByForeIdAndNum("pirates", 2));
}

} // namespace
} // namespace kestrun
