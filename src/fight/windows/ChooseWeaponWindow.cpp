/*
 * Lets the player pick one of several cards, each giving its offer and closing the window when
 * clicked. It opens either as a level-up, with a fixed number of cards that can be dealt again for
 * a video or a material, or with arguments, with as many cards as the talents give and no new
 * deal. Both ways go through updateWeaponList, and both kinds of payment end in changeBd. The
 * numbers of changes made are kept in the fight's `mgrResume`, so they outlast the window.
 */
#include "fight/windows/ChooseWeaponWindow.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Text.h"
#include "fight/GameMgr.h"
#include "fight/hud/GameUI.h"
#include "fight/windows/BoxItem.h"
#include "frame/LanguageMgr.h"
#include "frame/audio/AudioMgr.h"
#include "heroes/talents/GeniusMgr.h"
#include "items/MaterialsMgr.h"
#include "items/cells/MaterialCostItem.h"
#include "server/analytics/OVKProManager.h"
#include "shop/videos/AdConfigBean.h"
#include "tables/keys/commonCfg.h"
#include "tables/keys/materials.h"

namespace kestrun {

namespace {

constexpr int cardCount = 3;
constexpr int changesLeftText = 1252;

AdConfigBean ChangeVideo() {
    return AdConfigBean(AdIdClass::AdChangeBd);
}

} // namespace

REGISTER_CLASS(ChooseWeaponWindow);

int ChooseWeaponWindow::TalentCardCount() {
    return static_cast<int>(
        GeniusMgr::Instance().getAddNumByTypeAndId(GeniusMgr::GeniusAddType::fixedAdd, GeniusMgr::GeniusId::upgrade));
}

void ChooseWeaponWindow::Bind(Binder& layout) {
    layout.Field("card", weaponItem);
    layout.Field("changeNode", changeNode);
    layout.Field("cost", cost);
    layout.Field("watch", btnAd);
    layout.Field("pay", btnMaterial);
    layout.Field("txtLeftTimes", txtLeftTimes);
    layout.Click("watch", this, &ChooseWeaponWindow::onBtnAd);
    layout.Click("pay", this, &ChooseWeaponWindow::onBtnMaterial);
}

void ChooseWeaponWindow::OnOpen() {
    updateChangeBdNode();
    OVKProManager::Instance().SendOnBoarding(OVKBoardStepKey::ShouCiTanKuang);
    AudioMgr::PlaySFX2D(AudioKey::BianYiSuccess);
    updateWeaponList(cardCount);
}

// The arguments are not read; being opened this way is enough to choose the talents' deal.
void ChooseWeaponWindow::OnOpenWith(const ObjectArray&) {
    changeNode->SetActive(false);
    updateWeaponList(TalentCardCount());
}

Routine ChooseWeaponWindow::EnterAnim() {
    Animator& animator = GetNode().Get<Animator>();
    animator.Play("ChooseWeaponWindow_add");
    // The length is asked for after Play, so that the wait is for the clip just started.
    co_await Wait::Seconds(animator.CurrentLength());
}

Routine ChooseWeaponWindow::ExitAnim() {
    // The cards' clips are only started here; the routine ends without waiting for them.
    for (const Ref<BoxItem> card : cards)
        card->playChooseWeapon(false);
    co_return;
}

void ChooseWeaponWindow::OnClose() {
    FightWindow::OnClose();
    if (GameMgr::bGameRunning())
        GameUI::Instance().UpdatePlayerExp(0);
}

void ChooseWeaponWindow::updateWeaponList(int count) {
    // Each call draws new offers. There is one card for each offer returned, even if that is not
    // `count`.
    const std::vector<DropItemInfo> offers = LevelDropManager::Instance().getLevelUpBdDrop(count);
    cards = FillCells(weaponItem, offers, [this](BoxItem& card, const DropItemInfo& offer) {
        card.updateItem(offer);
        card.playChooseWeapon(true);
        // The handler uses the offer stored in the card, so it does not need `offer` after this
        // call. The piece is given before the window closes.
        card.GetNode().Get<Button>().clicked.Set(&card, [this, &card] {
            card.onClick();
            OnClickClose();
        });
    });
}

void ChooseWeaponWindow::updateChangeBdNode() {
    const GameMgrResume& counters = GameMgr::Instance().mgrResume;
    const int limit = Tables::commonCfg().Int(commonCfgKey::A1, commonCfgType::refreshBd);
    // This limit covers changes of both kinds. With a limit of 5 and 2 changes made, the text ends
    // in 3/5; after the fifth the whole node is hidden.
    changeNode->SetActive(counters.iChangeBdTimes < limit);
    txtLeftTimes->SetText(
        fmt::format("{}{}/{}", LanguageMgr::GetValue(changesLeftText), limit - counters.iChangeBdTimes, limit));

    const AdConfigBean video = ChangeVideo();
    // Two separate limits: the button goes once the fight's share of videos is spent, and is only
    // disabled when the video itself is used up.
    btnAd->SetActive(counters.iAdChangeBdTimes < ParseInt(video.combatMax));
    btnAd->SetInteractable(!video.IsUsedUp());
    const MaterialNumModel price = video.GetMatCost();
    cost->updateItem(NameOf(price.Key), price.TotalNum(), true);
    btnMaterial->SetInteractable(MaterialsMgr::EnoughNum(price.Key, price.TotalNum(), false));
}

void ChooseWeaponWindow::changeBd() {
    // Raised before updateChangeBdNode, which shows what is left and may hide the node.
    ++GameMgr::Instance().mgrResume.iChangeBdTimes;
    updateWeaponList(cardCount);
    updateChangeBdNode();
}

void ChooseWeaponWindow::onBtnAd() {
    if (ChangeVideo().IsUsedUp())
        return;
    // Counted in the callback, so that a click alone uses up nothing. Both video counts are raised
    // before changeBd, which redraws the buttons from them. The change also counts against the
    // common limit.
    WatchVideo(ChangeVideo().Key(), [this] {
        ++GameMgr::Instance().mgrResume.iAdChangeBdTimes;
        ChangeVideo().AddTimes(1);
        changeBd();
    });
}

void ChooseWeaponWindow::onBtnMaterial() {
    const MaterialNumModel price = ChangeVideo().GetMatCost();
    // The price and the stock are read again at the click, as they may have changed since the
    // button was drawn.
    if (!MaterialsMgr::EnoughNum(price.Key, price.TotalNum(), false))
        return;
    // Paid before changeBd, so that the button is redrawn from the stock that remains.
    MaterialsMgr::DelNum(price.Key, price.TotalNum());
    changeBd();
}

} // namespace kestrun
