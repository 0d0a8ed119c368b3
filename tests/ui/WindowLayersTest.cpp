#include "engine/scene/Templates.h"
#include "support/GameTest.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

using WindowLayersTest = GameTest;

} // namespace

void PrintTo(UIType layer, std::ostream* out) {
    constexpr std::array<const char*, uiTypeCount> names{"GameUI", "Fixed", "Normal", "TopBar", "PopUp", "TipsUI"};
    *out << names[static_cast<std::size_t>(layer)];
}

namespace {

/// The layer of every window that has a layout, as its layout gives it.
std::map<std::string, UIType> LayersOfAllWindows() {
    std::map<std::string, UIType> layers;
    for (const std::string& name : ClassRegistry::Names()) {
        if (Use<Templates>().Exists(fmt::format("UIPrefabs/{0}_P/{0}", name)))
            layers[name] = UIManager::CreateUIWindow(name).Layer();
    }
    return layers;
}

TEST_F(WindowLayersTest, LayoutsKeepTheRulesOfTheLayers) {
    const std::map<std::string, UIType> layers = LayersOfAllWindows();
    const auto layerOf = [&](const std::string& name) {
        const auto found = layers.find(name);
        EXPECT_NE(found, layers.end()) << name << " has no layout";
        return found == layers.end() ? UIType::GameUI : found->second;
    };

    // The main page opens it twice in a frame, and only the Normal stack refuses the second.
    EXPECT_EQ(layerOf("PatrolRewardWindow"), UIType::Normal);
    // The curtain of a scene change covers everything.
    EXPECT_EQ(layerOf("ChangeSceneWindow"), UIType::TipsUI);

    // A window in the fight's own layer would hide the fight's window, and its closing would resume the fight.
    const std::vector<std::string> fightWindows{"ChooseWeaponWindow", "GameFailedWindow", "GameWinWindow",
                                                "PauseWindow",        "RealiveWindow",    "SpecialBoxWindow"};
    for (const char* over : {"CommonTipsWindow", "FastBuyGameCashWindow", "ObtainRewardWindow", "PayWayWindow"}) {
        for (const std::string& fight : fightWindows)
            EXPECT_NE(layerOf(over), layerOf(fight)) << over << " over " << fight;
    }

    // Dialogs and rewards may open over anything, and a Normal window could refuse to open.
    for (const char* dialog :
         {"CommonTipsResourcesWindow", "CommonTipsWindow", "DisbandHeroConfirmWindow", "MaterialsInfoWindow",
          "NotEnoughResTipWindow", "ObtainRewardWindow", "ShowRewardsWindow", "SuddenTaskDeleteWindow",
          "TipsConfirmWindow", "UpstageTipsWindow", "VipExpTipsWindow"})
        EXPECT_GT(layerOf(dialog), layerOf("TaskWindow")) << dialog;
}

} // namespace
} // namespace kestrun
