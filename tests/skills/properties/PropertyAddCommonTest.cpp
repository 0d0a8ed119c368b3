/*
 * Checks how additions from several sources combine into a hero's or a fight's property values.
 * The formula cases need no game, the timed one runs in a scene and the last reads altered tables.
 * Additions are stored under a source and a property, and getProperty works out one value from
 * them while GetPropertyResult fills a whole record.
 */
#include "skills/properties/PropertyAddCommon.h"

#include "frame/time/DelayCB.h"
#include "heroes/HeroInfo.h"
#include "heroes/config/HeroConfigInfo.h"
#include "skills/properties/ActorPropertyCommon.h"
#include "support/AppTest.h"
#include "support/GameTest.h"
#include "support/TableCells.h"
#include "tables/TableMgr.h"
#include "tables/keys/commonCfg.h"
#include "tables/keys/playerLv.h"

namespace kestrun {
namespace {

using enum PropertyId;

// Base values that are easy to reckon with, such as an attack of 100, so that 0.1 of it is 10.
PropertyAddCommon Plain() {
    PropertyAddCommon properties;
    properties.initPropertyDic({.lMaxHP = 500,
                                .lDef = 10,
                                .lAtk = 100,
                                .fMoveSpeed = 300,
                                .fCollectRange = 1,
                                .fReducePresentCD = 2,
                                .initialBd = ""});
    return properties;
}

TEST(PropertyFormula, GivesHandWorkedValues) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> given;
        PropertyId id;
        float forAnySkill;
        float forInitialWeapon;
    };
    // An entry reads as property, layer, scope, kind and value. Layer 1 is basic, 0 outer and 2
    // stars; scope 1 is for the initial weapon alone; kind 1 is a rate and 0 a fixed amount. With
    // basic and outer together, (100 * 1.5 + 10) * 2 + 5 = 325. For the initial weapon both scopes
    // add up, 100 * (1 + 0.2 + 0.1) = 130. Source -1 keeps its other properties when given a new
    // one, while a piece's source drops them.
    const Case cases[] = {
        {"sources add up", {{"a", "p201,0,0,1,0.1"}, {"b", "p201,0,0,1,0.2"}}, Atk, 130, 130},
        {"one source does not", {{"-1", "p201,0,0,1,0.1"}, {"-1", "p201,0,0,1,0.2"}}, Atk, 120, 120},
        {"the later kind wins", {{"-1", "p201,0,0,1,0.5"}, {"-1", "p201,0,0,0,7"}}, Atk, 107, 107},
        {"basic first, then outer",
         {{"a", "p201,1,0,1,0.5"}, {"b", "p201,1,0,0,10"}, {"c", "p201,0,0,1,1"}, {"d", "p201,0,0,0,5"}},
         Atk,
         325,
         325},
        {"the initial weapon sees both scopes", {{"a", "p201,0,1,1,0.2;p201,0,0,1,0.1"}}, Atk, 110, 130},
        {"stars are no part of it", {{"a", "p201,2,0,1,0.5"}}, Atk, 100, 100},
        {"a piece's next level replaces its last", {{"a", "p201,0,0,1,0.1"}, {"a", "p202,0,0,0,5"}}, Atk, 100, 100},
        {"talents stay", {{"-1", "p201,0,0,1,0.1"}, {"-1", "p202,0,0,0,5"}}, Atk, 110, 110},
        {"outer range is in hundredths", {{"a", "p207,0,0,0,50"}}, CollectRange, 1.5f, 1.5f},
        {"basic range is not", {{"a", "p207,1,0,0,50"}}, CollectRange, 51, 51},
    };
    for (const Case& c : cases) {
        PropertyAddCommon properties = Plain();
        for (const auto& [source, list] : c.given)
            properties.addProperty(source, list);
        EXPECT_FLOAT_EQ(properties.getProperty(c.id, false, true), c.forAnySkill) << c.what;
        EXPECT_FLOAT_EQ(properties.getProperty(c.id, true, true), c.forInitialWeapon) << c.what;
    }
}

TEST(PropertyFormula, PutsFinalValuesInTheirOwnFields) {
    PropertyAddCommon properties = Plain();
    properties.addProperty("a", "p203,0,1,1,0.2;p215,0,0,0,1");
    // The health rate has the initial weapon's scope and still counts, 500 * 1.2 = 600. Speed is
    // turned from 300 into 3, and the cooldown is the base of 2 plus 1.
    const BaseProperty result = properties.GetPropertyResult();
    EXPECT_FLOAT_EQ(result.lHP, 600);
    EXPECT_FLOAT_EQ(result.fMoveSpeed, 3);
    EXPECT_FLOAT_EQ(result.fReduceCD, 3);
}

TEST(BaseProperty, DirectChangesKeepHitPointsUnderTheirMaximum) {
    using Kind = BaseProperty::EMProperty;
    BaseProperty record{.lHP = 80, .lMaxHP = 100, .initialBd = ""};
    // Raising the maximum raises the hit points by the same 50, to 130 of 150. The 99 that follow
    // stop at 150, and the later cut of the maximum leaves them there.
    record.AddProperty(Kind::MaxHP, 50);
    EXPECT_EQ(record.lHP, 130);
    record.AddProperty(Kind::HP, 99);
    record.ReduceProperty(Kind::MaxHP, 20);
    record.ReduceProperty(Kind::wpktPresent, 2);
    EXPECT_EQ(record.lHP, 150);
    EXPECT_EQ(record.lMaxHP, 130);
    EXPECT_EQ(record.Duration, -2);
    // The net change is kept as well: 50 - 20 = 30.
    EXPECT_EQ(record.dicProperty[static_cast<int>(Kind::MaxHP)], 30);
}

using PropertyTest = GameTest;

TEST_F(PropertyTest, TimedAdditionStartsAfreshWhenGivenAgain) {
    PropertyAddCommon properties = Plain();
    properties.addProperty("a", {.propertyId = Atk, .value = 10}, 5);
    EnterScene(GameInit::strMainScene);
    StepSeconds(3);
    // Given again after 3 seconds, the addition ends at 8 and not at 5, so it still counts at 7.9
    // and is gone at 8.1. The value is replaced, 100 + 30, and not added to the first 10.
    properties.addProperty("a", {.propertyId = Atk, .value = 30}, 5);
    StepSeconds(4.9f);
    EXPECT_EQ(properties.getProperty(Atk, false, true), 130);
    StepSeconds(0.2f);
    EXPECT_EQ(properties.getProperty(Atk, false, true), 100);
}

TEST_F(PropertyTest, StarsAreFoldedIntoAHerosBaseValues) {
    const HeroInfo hero{.id = "", .heroId = "hero001", .level = 10, .quality = 4, .star = 5};
    float rate = 0;
    float fixed = 0;
    for (const panelEftBean& effect : hero.Config().GetTotalPanelEfts(HeroEffectKind::starExtra)) {
        if (effect.id == "p201")
            (effect.IsFixed() ? fixed : rate) = effect.num;
    }
    // Without any star effect on attack the comparison below would prove nothing.
    ASSERT_GT(rate + fixed, 0);
    // The key is made of the hero's quality 4 and level 10.
    const float attack = Tables::playerLv().Float("A_4_10", playerLvType::atk);
    EXPECT_FLOAT_EQ(ActorPropertyCommon::getPropertyAdd(hero).getProperty(Atk, true, false),
                    attack * (1 + rate) + fixed);
    const BaseProperty panel = ActorPropertyCommon::getActorProperty(hero);
    // The panel's own attack is the table's value, without the stars that getPropertyAdd folds in.
    EXPECT_EQ(panel.lAtk, attack);
    EXPECT_EQ(panel.lHP, panel.lMaxHP);
    EXPECT_FLOAT_EQ(panel.fCollectRange, Tables::commonCfg().Float(commonCfgKey::A1, commonCfgType::DCD) / 100)
        << "the panel's range is the game's, not the level's";
}

using HeroLevelTest = AppTest;

TEST_F(HeroLevelTest, BaseValuesTakeRangeAndExtraDamageInHundredths) {
    // The cells have to be replaced before the tables are loaded, and row 0 is the one read for
    // the arguments 1 and 1.
    Overwrite("playerLv", 0, "pickAdd", "150");
    Overwrite("playerLv", 0, "finalDmg", "20");
    Overwrite("playerLv", 0, "hp", "900");
    TableMgr::LoadNow();
    const BaseProperty base = ActorPropertyCommon::GetBaseProperty(1, 1);
    EXPECT_FLOAT_EQ(base.fCollectRange, 1.5f);
    EXPECT_FLOAT_EQ(base.ExtraDamage, 0.2f);
    EXPECT_EQ(base.lMaxHP, 900);
    EXPECT_EQ(base.lHP, 0) << "a base record's hit points are filled by whoever uses it";
}

} // namespace
} // namespace kestrun
