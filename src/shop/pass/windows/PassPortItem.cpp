/*
 * Draws one level's row: its background, its number, its stretch of the track, and the two reward
 * cells, to which it passes the level on. As a row is reused for other levels, updateItem sets
 * each of these parts afresh.
 */
#include "shop/pass/windows/PassPortItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/pass/PassPortMgr.h"
#include "shop/pass/windows/PassPortRewardItem.h"

namespace kestrun {
namespace {

/// The track ends in the middle of the player's row.
float TrackFill(int level) {
    const PassPortMgr& pass = PassPortMgr::Instance();
    if (level == PassPortMgr::overflowLevel)
        return pass.getLevel() > pass.maxLevel ? 0.5f : 0;
    // At player level 5, row 4 is full, row 5 is half full and row 6 is empty.
    return level < pass.getLevel() ? 1 : level == pass.getLevel() ? 0.5f : 0;
}

} // namespace

REGISTER_CLASS(PassPortItem);

std::string PassPortItem::LevelName(int level) {
    return level == PassPortMgr::overflowLevel ? "∞" : std::to_string(level);
}

void PassPortItem::Bind(Binder& layout) {
    layout.Field("txtLevel", txtLevel);
    layout.Field("imgLevelBg", imgLevelBg);
    layout.Field("imgBg", imgBg);
    layout.Field("track", imgProgress);
    layout.Field("ordinaryReward", ordinaryReward);
    layout.Field("superReward", superReward);
    layout.Value("spAchieve", spAchieve);
    layout.Value("spUnAchieve", spUnAchieve);
    layout.Value("spLvAchieve", spLvAchieve);
    layout.Value("spLvUnAchieve", spLvUnAchieve);
}

void PassPortItem::updateItem(int level) {
    // The overflow level is 0, which the comparison alone would count as reached, so it is ruled
    // out first and its row stays unlit.
    const bool isLit = level != PassPortMgr::overflowLevel && PassPortMgr::Instance().getLevel() >= level;
    imgBg->SetPicture(isLit ? spAchieve : spUnAchieve);
    imgLevelBg->SetPicture(isLit ? spLvAchieve : spLvUnAchieve);
    imgProgress->SetFillAmount(TrackFill(level));
    txtLevel->SetText(LevelName(level));
    ordinaryReward->updateItem(level, true);
    superReward->updateItem(level, false);
}

} // namespace kestrun
