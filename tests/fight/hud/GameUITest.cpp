/*
 * Reads the fight's HUD as a player would see it: progress text, level, skill icons and floating
 * damage numbers. The tests change counters or call the HUD's update methods, then look at the
 * text and pictures of the widgets found by path. Each begins with an empty fight, because the HUD
 * and its counters belong to a running one.
 */
#include "fight/hud/GameUI.h"
#include "dev/drive/WidgetSearch.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Image.h"
#include "fight/actors/DamageInfo.h"
#include "fight/hud/FightMsgMgr.h"
#include "frame/ObjectPoolMgr.h"
#include "frame/SettingMgr.h"
#include "support/FightTest.h"

namespace kestrun {
namespace {

using GameUITest = FightTest;

TEST_F(GameUITest, ProgressReadsFullOnlyWhenItIs) {
    StartEmptyFight();
    // The percentage is cut, not rounded: 12.5 reads 12% and 99.6 reads 99%, so 100% appears only
    // at the end.
    for (const auto& [progress, text] : {std::pair{0.125f, "12%"}, {0.996f, "99%"}, {1.f, "100%"}}) {
        Counters().fMissionProgress = progress;
        GameUI::Instance().UpdateLevelPro();
        EXPECT_EQ(TextOf(player.Find("GameUI/progressBar")), text);
    }
}

TEST_F(GameUITest, AFullBarGainsOneLevelAndDropsTheRest) {
    StartEmptyFight();
    // Far more than one level needs, yet one card choice is all that follows. The surplus is
    // dropped, so the level is 2 and the bar is back at 0.
    GameUI::Instance().UpdatePlayerExp(100'000);
    player.Tap("ChooseWeaponWindow/card");
    StepSeconds(0.3f);
    EXPECT_FALSE(UIManager::IsHasUIShowing());
    EXPECT_EQ(Counters().iPlayerExp, 0);
    EXPECT_EQ(TextOf(player.Find("GameUI/txtLevel")), "2");
}

TEST_F(GameUITest, WeaponsFillFromTheLeftAndTheRestFromTheRight) {
    StartEmptyFight();
    // The other piece is put in before the weapons, so it takes the last slot. The sixth weapon
    // finds the five left slots taken and lands in the next one from the right.
    OrderedMap<std::string, int> skills{{"bd02001", 1}};
    for (int weapon = 1; weapon <= 6; ++weapon)
        skills.Add("bd0100" + std::to_string(weapon), 1);
    GameUI::Instance().AddSkill(skills);

    std::vector<std::string> icons;
    for (const Ref<Node> slot : FindShown("GameUI/skillIcon")) {
        const Picture picture = slot->Get<Image>().GetPicture();
        icons.push_back(picture ? picture.Path().substr(picture.Path().rfind('/') + 1) : "");
    }
    EXPECT_THAT(icons, testing::ElementsAre("bd01001", "bd01002", "bd01003", "bd01004", "bd01005", "", "", "",
                                            "bd01006", "bd02001"));
}

TEST_F(GameUITest, NumbersAreRoundedReusedAndCanBeSwitchedOff) {
    StartEmptyFight();
    const auto shown = [] {
        std::vector<std::string> numbers;
        // Idle texts are listed too, so a number that was not reused would show up as a second
        // entry.
        for (const Ref<WorldText> text : ObjectPoolMgr::Instance().GetNode().AllInChildren<WorldText>())
            numbers.push_back(text->IsActive() ? text->GetText() : "idle");
        return numbers;
    };
    FightMsgMgr::Instance().ShowMsg(12.6f, EMBloodColor::Green, {});
    EXPECT_THAT(shown(), testing::ElementsAre("13"));
    // Gives the first number time to end and go idle; the next one then takes over the same text.
    StepSeconds(1);
    FightMsgMgr::Instance().ShowMsg(5, EMBloodColor::Green, {});
    EXPECT_THAT(shown(), testing::ElementsAre("5"));
    StepSeconds(1);
    SettingMgr::Instance().SetHurtNumOpen(false);
    FightMsgMgr::Instance().ShowMsg(7, EMBloodColor::Green, {});
    EXPECT_THAT(shown(), testing::ElementsAre("idle"));
}

} // namespace
} // namespace kestrun
