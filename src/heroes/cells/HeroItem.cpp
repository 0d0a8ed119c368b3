/*
 * Draws a hero's portrait and keeps the hero and the `Look` it was given, which the later
 * refreshes of mask and upgrade sign read again. `updateHero` comes first and leaves the selection
 * mask untouched, so a list follows it with the ids that are chosen. Taps go out as global events
 * of the kind in `type`, which lets the same cell serve several windows.
 */
#include "heroes/cells/HeroItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/common/GameCommon.h"
#include "frame/events/GlobalEvent.h"
#include "heroes/HeroTexts.h"
#include "heroes/UpgradeMgr.h"
#include "heroes/cells/HeroBadges.h"
#include "heroes/cells/HeroStars.h"
#include "heroes/config/HeroConfigInfo.h"
#include "heroes/hub/HeroOpWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/GameTopTip.h"
#include "ui/widgets/ButtonExtension.h"

namespace kestrun {

REGISTER_CLASS(HeroItem);

void HeroItem::Bind(Binder& layout) {
    layout.Field("imgBg", imgBg);
    layout.Field("imgIcon", imgIcon);
    layout.Field("txtName", txtName);
    layout.Field("txtLevel", txtLevel);
    layout.Field("listStar", listStar);
    layout.Field("badges", badges);
    layout.Field("selectNode", selectNode);
    layout.Field("selectImg", selectImg);
    layout.Field("txtSelectDesc", txtSelectDesc);
    layout.Field("upgradeAniNode", upgradeAniNode);
    layout.Field("txtUseStr", txtUseStr);
    // The layout picks the event that a tap sends; `changeType` can replace it later.
    layout.Choice("type", type,
                  {{"changeHero", EMUpgradeHeroChange::changeHero},
                   {"addHeroToUpgradeBd", EMUpgradeHeroChange::addHeroToUpgradeBd},
                   {"changeCultivateViewSelectHero", EMUpgradeHeroChange::changeCultivateViewSelectHero}});
    auto& touch = GetNode().Get<ButtonExtension>();
    touch.onClick.Add(this, &HeroItem::onBtnClick);
    touch.onPress.Add(this, &HeroItem::onLongPress);
}

void HeroItem::updateHero(SharedHero hero, const Look& wanted) {
    info = std::move(hero);
    look = wanted;
    const HeroConfigInfo& config = info->Config();
    txtLevel->SetText(LevelText(info->level));
    txtName->SetActive(look.isShowName);
    txtName->SetText(ColouredHeroName(*info));
    listStar->SetActive(look.isShowStar);
    listStar->Show(info->quality, info->star);
    imgIcon->SetPicture(config.iconUrl);
    imgBg->SetPicture(GameCommon::getNormalQualityBgImgUrl(info->quality));
    badges->Show(config, look.isShowForce);
    updateUpgradeAni();
    // Shown here for any busy hero. `updateIsSelected` may hide it again.
    txtUseStr->SetActive(info->GetInUse());
    txtUseStr->SetText(info->GetUseString());
}

void HeroItem::updateUsedTips(const std::vector<std::string>& ids) {
    // Without masks nothing changes, whereas `updateIsSelected` called directly would switch the
    // mask off and refresh the busy text.
    if (look.isShowMask)
        updateIsSelected(ids);
}

void HeroItem::updateIsSelected(const std::vector<std::string>& ids) {
    // A cell that has not been filled yet is passed over.
    if (!info)
        return;
    const bool isSelected = std::ranges::find(ids, info->id) != ids.end();
    const bool showsBusy = look.isShowUsedTips && info->GetInUse();
    // Selection wins over being busy. With mask and used tips on, a busy hero outside `ids` gets
    // the mask with `txtSelectDesc`, and `txtUseStr` goes off. Once it is in `ids`, the mask shows
    // `selectImg` instead and `txtUseStr` comes back.
    selectNode->SetActive(look.isShowMask && (isSelected || showsBusy));
    selectImg->SetActive(isSelected);
    txtSelectDesc->SetActive(showsBusy && !isSelected);
    txtSelectDesc->SetText(info->GetUseString());
    // The mask says the same in its middle.
    txtUseStr->SetActive(info->GetInUse() && !(look.isShowMask && showsBusy && !isSelected));
}

void HeroItem::updateUpgradeAni() {
    // The answer depends on the materials held, so this must be called again when they change. The
    // hero is tested first, which allows a call on an empty cell.
    upgradeAniNode->SetActive(info && look.isShowUpgradeAni &&
                              UpgradeMgr::Instance().canUpgrade(info->quality, info->star, info->level));
}

void HeroItem::onBtnClick() {
    // Feeding uses the hero up, so a busy one is refused with a tip that says where it is. The
    // other kinds of event go out for busy heroes too.
    if (type == EMUpgradeHeroChange::addHeroToUpgradeBd && info->GetInUse())
        GameTopTip::Tips(info->GetUseString());
    else
        GlobalEvent::DispatchEvent(type, {info->id});
}

void HeroItem::onLongPress() {
    if (const auto details = UIManager::OpenUIWindow<HeroOpWindow>())
        details->SetInfo(info);
}

} // namespace kestrun
