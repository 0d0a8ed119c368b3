/*
 * Offers a level's drops for a fixed cost, and grants them as if the level had been passed once
 * more. OnOpen works out the cost and enables the buttons by it; both buttons end in getReward,
 * which pays that same stored cost. The video button gets there later, through a callback.
 */
#include "progression/windows/MopUpWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "items/ItemStatic.h"
#include "items/MaterialsMgr.h"
#include "items/RewardMgr.h"
#include "items/cells/MaterialBgItem.h"
#include "items/cells/MaterialCostItem.h"
#include "levels/LevelTables.h"
#include "progression/LevelMgr.h"
#include "progression/tasks/TaskMgr.h"
#include "shop/videos/ADMgr.h"
#include "shop/videos/AdConfigBean.h"

namespace kestrun {
namespace {

constexpr int leftTodayText = 213;
constexpr int videoFactor = 3;

// Reads the table anew at each call, so the preview and the payment each start from the plain
// amounts.
std::vector<MaterialNumModel> SelectedLevelDrops() {
    return ParseMaterialList(Tables::award().Text(LevelMgr::Instance().GetSelectedLevelId(), awardType::award));
}

} // namespace

REGISTER_CLASS(MopUpWindow);

void MopUpWindow::Bind(Binder& layout) {
    layout.Field("materialItem", materialItem);
    layout.Field("materialCostItem", materialCostItem);
    layout.Field("btnAdAward", btnAdAward);
    layout.Field("btnMop", btnMop);
    layout.Field("txtLevel", txtLevel);
    layout.Field("txtLeftTime", txtLeftTime);
    layout.Click("btnAdAward", this, &MopUpWindow::OnAdAwardClickCB);
    layout.Click("btnMop", this, &MopUpWindow::OnAwardClickCB);
}

void MopUpWindow::OnOpen() {
    const LevelMgr& levels = LevelMgr::Instance();
    const auto level = Tables::level().GetByKey(levels.GetSelectedLevelId());
    txtLevel->SetText(fmt::format("{}-{}  {}", levels.GetSelectChapter(), levels.GetSelectLevel(),
                                  LanguageMgr::GetValue(level.Int(levelType::lvName))));

    const AdConfigBean video(AdIdClass::AdPassTrible);
    // The remaining count means something only if the video has a daily limit.
    txtLeftTime->SetActive(video.IsLimit());
    txtLeftTime->SetText(LanguageMgr::Format(leftTodayText, fmt::format("{}/{}", video.GetLeftTime(), video.dayMax)));

    // Kept as a member because getReward deducts exactly what is displayed here: the stamina of
    // the level and one ticket.
    costDic = {{ItemStatic::Life, level.Int(levelType::needSta)}, {ItemStatic::MopUpTicket, 1}};
    FillCells(materialCostItem, costDic,
              [](MaterialCostItem& cell, const auto& cost) { cell.updateItem(cost.first, cost.second, true); });
    const bool enough = MaterialsMgr::EnoughNum(costDic, false);
    btnMop->SetInteractable(enough);
    // The video replaces no cost: it needs the same stamina and ticket, and a view left for today.
    btnAdAward->SetInteractable(enough && !video.IsUsedUp());
    FillCells(materialItem, SelectedLevelDrops(), &MaterialBgItem::Show);
}

void MopUpWindow::OnAwardClickCB() {
    getReward(1);
    OnClickClose();
}

void MopUpWindow::OnAdAwardClickCB() {
    // Runs when the video is done, not at the tap.
    const auto payTriple = [this] {
        // A plain sweep may have taken the costs, and closed the window, before the video came up.
        if (!IsOpen())
            return;
        getReward(videoFactor);
        OnClickClose();
    };
    ADMgr::Instance().ShowWithinLimit(AdIdClass::AdPassTrible, {this, payTriple});
}

void MopUpWindow::getReward(int times) {
    LevelMgr& levels = LevelMgr::Instance();
    const int chapter = levels.GetSelectChapter(), level = levels.GetSelectLevel();
    // Reports one pass whatever the factor is, and the costs below are also taken once. Only the
    // drops are multiplied.
    TaskMgr::Instance().triggerTask(TaskIdStaticStr::PassLevel,
                                    {mainLevelMode, std::to_string(chapter), std::to_string(level), 1});
    levels.PassLevel(mainLevelMode, chapter, level);
    MaterialsMgr::DelNum(costDic);
    std::vector<MaterialNumModel> drops = SelectedLevelDrops();
    // Scales a local list: a drop of 20 becomes 60 after a video and stays 20 with factor 1.
    for (MaterialNumModel& drop : drops)
        drop.Num *= times;
    RewardMgr::ObtainRewards(drops, ItemPlayType::Play);
}

} // namespace kestrun
