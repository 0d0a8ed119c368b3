/*
 * Shows single pieces of hero UI and checks what a player would see or trigger. A test brings up a
 * piece by name, feeds it through its setters or taps it through player, then reads the screen
 * back with CountShown and TextAt. Step and StepSeconds let time pass where a result does not come
 * at once. Many expected values are computed from the roster and the config, so that a change of
 * table data does not break them.
 */
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "frame/events/GlobalEvent.h"
#include "heroes/HeroTest.h"
#include "heroes/HeroTexts.h"
#include "heroes/cells/HeroAnimItem.h"
#include "heroes/cells/HeroInfoItem.h"
#include "heroes/cells/HeroItem.h"
#include "heroes/cells/HeroPropertyItem.h"
#include "heroes/cells/HeroStars.h"
#include "heroes/cells/SortHeroItem.h"
#include "heroes/cells/StarItem.h"
#include "heroes/config/HeroConfigInfo.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "heroes/handbook/HeroHandBookPanel.h"
#include "ui/tips/GameTopTip.h"
#include "ui/widgets/ButtonExtension.h"

namespace kestrun {
namespace {

using HeroCellsTest = HeroTest;

TEST_F(HeroCellsTest, StarsLightUpUntilTheFinalGradeShowsOne) {
    auto& card = Show<HeroInfoItem>("HeroCard");
    // Stars 1 to 5 light that many of five places, while star 6 swaps them for a single lit one.
    // Going back to 2 at the end makes the reused card bring its five places back.
    for (const auto& [star, places, lit] : {std::tuple{1, 5u, 1u}, {5, 5u, 5u}, {6, 1u, 1u}, {2, 5u, 2u}}) {
        card.SetInfo(Roster().getHeroInfo(AddHero("hero003", star)));
        EXPECT_EQ(CountShown("starItem"), places) << star;
        EXPECT_EQ(CountShown("iconStar"), lit) << star;
    }
}

TEST_F(HeroCellsTest, ATileReportsTapsButRefusesABusyHeroAsFood) {
    struct Listener : Object {
        void Hear(const ObjectArray& args) { ids.push_back(args.Get<std::string>(0)); }
        std::vector<std::string> ids;
    } listener;
    // Both events feed the same list, so a tap reported under the wrong one would show up as an
    // extra id.
    for (const auto event : {EMUpgradeHeroChange::changeHero, EMUpgradeHeroChange::addHeroToUpgradeBd})
        GlobalEvent::AddEvent(event, {&listener, &Listener::Hear});
    const SharedHero captain = Roster().heroInfos().front();
    auto& tile = Show<HeroItem>("HeroTile");
    tile.updateHero(captain, {});
    // With default options, a matching id in the selection does not bring up selectNode.
    tile.updateIsSelected({captain->id});
    EXPECT_EQ(CountShown("selectNode"), 0u);
    tile.updateHero(captain, {.isShowMask = true});
    tile.updateUsedTips({captain->id});
    EXPECT_EQ(CountShown("selectImg"), 1u);

    player.Tap("imgIcon");
    Step();
    // The first tap was reported with the captain's id. As food the same hero is refused: no
    // second id arrives, and a tip tells what the hero is busy with.
    tile.changeType(EMUpgradeHeroChange::addHeroToUpgradeBd);
    player.Tap("imgIcon");
    Step();
    EXPECT_THAT(listener.ids, testing::ElementsAre(captain->id));
    EXPECT_EQ(GameTopTip::Shown(), captain->GetUseString());
}

TEST_F(HeroCellsTest, ALongPressOnATileCountsOnceAndIsNoTap) {
    auto& touch = Show<ButtonExtension>("HeroTile");
    std::string heard;
    touch.onPress.Set(touch, [&] { heard += "press "; });
    touch.onClick.Set(touch, [&] { heard += "tap "; });
    // The second argument is how long the touch is held. The 1.5 second hold must give a press
    // without a tap at its end, and the 0.5 second one a tap without a press, so the limit lies
    // between them.
    player.Tap("imgBg", 1.5f);
    player.Tap("imgBg", 0.5f);
    Step();
    EXPECT_EQ(heard, "press tap ");
}

TEST_F(HeroCellsTest, AMissionCardShowsABonusOnlyForTheHerosTrait) {
    const SharedHero hero = Roster().getHeroInfo(AddHero("hero003"));
    auto& card = Show<HeroSuddenItem>("MissionHeroCard");
    card.SetInfo(hero);
    // The text is compared with the hero's feature. On a match the card shows awardValue, a
    // fraction, times 100 as a percentage.
    card.SetSuccessText(hero->Config().feature);
    EXPECT_EQ(TextAt("m_NameText"), FormatFloat(hero->Config().Grade().awardValue * 100) + "%");
    EXPECT_EQ(CountShown("m_UpTips"), 1u);
    // The same card is used again, so the bonus and its arrow from the match before must be taken
    // back.
    card.SetSuccessText("999");
    EXPECT_EQ(TextAt("m_NameText"), "0%");
    EXPECT_EQ(CountShown("m_UpTips"), 0u);
}

TEST_F(HeroCellsTest, TheSortMenuOpensReportsAndCloses) {
    auto& menu = Show<SortHeroItem>("SortMenu");
    // Starts empty, so a menu that does not call back cannot pass for one that reported a type.
    std::optional<HeroSortType> picked;
    menu.clickCall = {menu, [&](HeroSortType type) { picked = type; }};
    menu.initView(HeroSortType::quality);
    player.Tap("btnSelect");
    player.Tap("listView/level");
    EXPECT_EQ(picked, HeroSortType::level);
    EXPECT_EQ(CountShown("listView"), 0u);
    EXPECT_EQ(TextAt("txtDesc"), Spoken("\"@heroSort.level\""));
}

TEST_F(HeroCellsTest, AFigureIsKeptForTheSamePathAndGoneForAMissingOne) {
    auto& figure = Show<HeroAnimItem>("HeroFigure");
    figure.SetInfo("Figures/hero001");
    // The reference is checked after a Step, so that a node whose removal was put off to a later
    // moment would be noticed too. If it is still set, the second SetInfo kept the figure instead
    // of building it again.
    const Ref<Node> first = player.Find("stand").Child(0);
    figure.SetInfo("Figures/hero001");
    Step();
    EXPECT_TRUE(first);
    figure.SetInfo("Figures/nobody");
    Step();
    EXPECT_EQ(player.Find("stand").ChildCount(), 0);
}

TEST_F(HeroCellsTest, TheTextWidgetsListEffectsAndStars) {
    // One root node carries both classes, so a single sheet serves both widgets. The effectLine
    // starts inactive, and the filled lines are found under its id.
    std::string xml = R"(<Column class="HeroPropertyItem StarBg">
        <Text id="m_WeaponText"/><Column><Text id="effectLine" active="false"/></Column>
        <Icon id="star"/><Icon id="star"/><Icon id="star"/><Icon id="GrayStars"/></Column>)";
    Use<Resources>().Put("Pieces/Sheet.xml", std::move(xml));
    auto& sheet = Show<HeroPropertyItem>("Sheet");
    const HeroConfigInfo& hero = Roster().heroInfos().front()->Config();
    sheet.SetInfo(hero);
    EXPECT_EQ(TextAt("effectLine[0]"), hero.GetTotalPanelEfts(HeroEffectKind::property).at(0).GetDesc());
    // With SkillDescId set, the number is printed as it stands: 12.5 becomes 12.5%, whereas a
    // plain rate would have to be 0.125 for the same text.
    panelEftBean worded("2", "p203", 12.5f);
    worded.SkillDescId = "208";
    sheet.SetPanelEft({worded});
    // SetPanelEft replaces the lines made by SetInfo instead of adding to them.
    EXPECT_EQ(CountShown("effectLine"), 1u);
    EXPECT_EQ(TextAt("effectLine"), "Defence +12.5%");

    // The whole part lights stars and a remaining half shows the grey one: 2.5 gives two and one,
    // 3 gives three and none.
    for (const auto& [text, stars, grey] : {std::tuple{"2.5", 2u, 1u}, {"3", 3u, 0u}}) {
        sheet.GetNode().Get<StarBg>().SetInfo(text);
        EXPECT_EQ(CountShown("star"), stars) << text;
        EXPECT_EQ(CountShown("GrayStars"), grey) << text;
    }
}

TEST_F(HeroCellsTest, TheHandbookListsEveryKindAndLocksThoseNeverOwned) {
    // Owning hero005 once is enough to unlock it, even after the hero is gone.
    Roster().removeHero(AddHero("hero005"));
    Show<HeroHandBookPanel>("HeroHandBook").OnFocus();
    const std::size_t kinds = HeroConfigInfoMgr::Instance().HeroIds().size();
    EXPECT_EQ(CountShown("item"), kinds);
    // Counts each roster hero as a kind of its own and hero005 as one more: 30 kinds and 4 heroes
    // would leave 25 locked. This holds as long as no two starting heroes share a kind and none of
    // them is hero005.
    EXPECT_EQ(CountShown("UnLockTips"), kinds - Roster().heroInfos().size() - 1);
}

TEST_F(HeroCellsTest, AHandbookCardShowsItsKindGrownToTheTop) {
    Show<HeroHandBookPanel>("HeroHandBook").OnFocus();
    player.Tap("section[0]/item[0]");
    const HeroConfigInfo* top = nullptr;
    for (const std::string& kind : HeroConfigInfoMgr::Instance().HeroIds()) {
        // The last config in a kind's list is the fully grown one. The first kind that ends at
        // quality 5 is expected to be the first card of the first section.
        const HeroConfigInfo& grown = HeroConfigInfoMgr::Instance().getHeroConfigInfosByHeroId(kind)->back();
        if (!top && grown.quality == 5)
            top = &grown;
    }
    ASSERT_TRUE(top);
    const auto shown = [&](const char* text) { return TextAt(std::string("HeroOpWindow/") + text); };
    EXPECT_EQ(shown("LevelText"), LevelText(top->Grade().maxLevel));
    EXPECT_EQ(shown("BdLevelText"), LevelText(top->Grade().maxBdLevel));
    EXPECT_EQ(CountShown("HeroOpWindow/actions"), 0u);
}

TEST_F(HeroCellsTest, ASkillStarIsHiddenShownOrBlinksFromFullOpacity) {
    auto& star = Show<StarItem>("SkillStar");
    const Image& lit = player.Find("imgStar").Get<Image>();
    const auto opacity = [&] { return lit.GetColor().a; };
    // With both flags false the star is hidden. The first flag alone makes it blink, and the
    // second shows it steadily.
    star.updateItem(1, false, false);
    EXPECT_EQ(CountShown("imgStar"), 0u);

    star.updateItem(1, true, false);
    StepSeconds(0.4f);
    EXPECT_EQ(CountShown("imgStar"), 1u);
    EXPECT_LT(opacity(), 0.9f);
    // No time passes before the check, so the update itself must put the opacity back to 1 instead
    // of going on from the faded value.
    star.updateItem(2, true, false);
    EXPECT_EQ(opacity(), 1);
    StepSeconds(0.4f);
    EXPECT_LT(opacity(), 0.9f);
    // Waiting before the check proves that the blinking has stopped and was not merely set back to
    // its start.
    star.updateItem(2, false, true);
    StepSeconds(0.4f);
    EXPECT_EQ(opacity(), 1);
}

} // namespace
} // namespace kestrun
