/*
 * Shows the reward of one level on one track and handles a tap on it. updateItem works out the
 * amount, the lock, the claimed state and the hero that replaces a box, and keeps what a tap needs
 * in members. OnClick acts on that stored state: it explains the item, opens the hero choice, or
 * marks the level as claimed and then grants the reward.
 */
#include "shop/pass/windows/PassPortRewardItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/common/Common.h"
#include "frame/events/GlobalEvent.h"
#include "heroes/recruit/windows/PassPortHeroChooseWindow.h"
#include "items/ItemStatic.h"
#include "items/RewardMgr.h"
#include "items/cells/MaterialBgItem.h"
#include "items/windows/MaterialsInfoWindow.h"
#include "progression/reddots/RedDotMgr.h"
#include "shop/pass/PassPortMgr.h"
#include "tables/keys/materials.h"
#include "tables/keys/redDotConfig.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

int UnclaimedOverflowLevels(bool isOrdinary) {
    const PassPortMgr& pass = PassPortMgr::Instance();
    int count = 0;
    // With maxLevel 30, player level 33 and level 31 claimed, this counts 2. Up to level 30 the
    // loop does not run.
    for (int level = pass.maxLevel + 1; level <= pass.getLevel(); ++level)
        count += !pass.isReceived(level, isOrdinary);
    return count;
}

/// False if it was claimed already.
bool MarkClaimed(int level, bool isOrdinary) {
    const bool isMarked = PassPortMgr::Instance().updataReceiveStatus(level, isOrdinary);
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Main_PassPort);
    return isMarked;
}

} // namespace

REGISTER_CLASS(PassPortRewardItem);

void PassPortRewardItem::Bind(Binder& layout) {
    layout.Field("frame", imgBg);
    layout.Field("imgIcon", imgIcon);
    layout.Field("txtNum", txtNum);
    layout.Field("lockNode", lockNode);
    layout.Field("maskNode", maskNode);
    layout.Field("aniNode", aniNode);
    layout.Click(".", this, &PassPortRewardItem::OnClick);
}

void PassPortRewardItem::updateItem(int newLevel, bool ofOrdinaryTrack) {
    const PassPortMgr& pass = PassPortMgr::Instance();
    level = newLevel;
    isOrdinary = ofOrdinaryTrack;
    reward = pass.RewardOf(level, isOrdinary);
    bool isReceived = pass.isReceived(level, isOrdinary);
    if (level == PassPortMgr::overflowLevel) {
        const int open = UnclaimedOverflowLevels(isOrdinary);
        // The row holds what one level pays, so 50 with 3 open levels becomes 150.
        reward.Num *= open;
        // Nothing is open before the first overflow level either, but that must not look claimed.
        isReceived = open == 0 && pass.getLevel() > pass.maxLevel;
    }
    const bool isLock = !isOrdinary && !pass.isBoughgt;
    // The overflow row's level 0 always counts as reached; the test of the amount is what blocks
    // it while no level is open.
    isClaimable = pass.getLevel() >= level && !isReceived && !isLock && reward.Num > 0;

    // Read before a box is swapped for its hero, because the box's quality selects both the hero
    // and the frame.
    quality = Tables::materials().Int(reward.Key, materialsType::quality);
    if (ItemStatic::isSelceChoosBox(NameOf(reward.Key))) {
        if (const std::string heroId = pass.getSelectedHeroId(std::to_string(quality)); !heroId.empty())
            reward.Key = ParseKey<materialsKey>(heroId);
    }

    imgIcon->SetPicture(Tables::materials().Text(reward.Key, materialsType::imgUrl_70x70));
    imgBg->SetPicture(MaterialBgItem::QualityFrame(quality));
    txtNum->SetText(Common::ValueChange(reward.Num));
    lockNode->SetActive(isLock);
    maskNode->SetActive(isReceived && !isLock);
    aniNode->SetActive(isClaimable);
}

void PassPortRewardItem::OnClick() {
    if (!isClaimable) {
        UIManager::OpenUIWindow<MaterialsInfoWindow>()->SetInfo(reward.Key, GetNode());
    } else if (ItemStatic::isSelceChoosBox(NameOf(reward.Key))) {
        ChooseHero();
    } else if (MarkClaimed(level, isOrdinary)) {
        // Reached only if the mark succeeded, so a second tap on a cell not yet redrawn pays
        // nothing.
        RewardMgr::ObtainReward(reward, ItemPlayType::ShowWindowAndPlay);
        GlobalEvent::DispatchEvent(EMPassPort::updatePassPortItem);
    }
}

void PassPortRewardItem::ChooseHero() {
    // By the time of the choice, this cell may show another level.
    UIManager::OpenUIWindow<PassPortHeroChooseWindow>()->SetInfo(
        std::string(NameOf(reward.Key)), quality, reward.Num,
        {this, [boxLevel = level, track = isOrdinary] { MarkClaimed(boxLevel, track); }});
}

} // namespace kestrun
