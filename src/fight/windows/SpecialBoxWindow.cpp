/*
 * Opens a chest of one or three cards and grants them. The draw in OnOpen is kept in
 * `isDropMutli`, which settles the number of cards, the look of the main button and what it does.
 * Cards are granted in onGet, which also permits closing, so onBtnGet has to call it before
 * OnClickClose. `cards` and `dropItems` share their indices.
 */
#include "fight/windows/SpecialBoxWindow.h"

#include "engine/animation/Animator.h"
#include "engine/app/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "fight/windows/BoxItem.h"
#include "frame/LanguageMgr.h"
#include "frame/audio/AudioMgr.h"
#include "server/analytics/OVKProManager.h"
#include "tables/keys/adConfig.h"
#include "tables/keys/commonCfg.h"

namespace kestrun {

namespace {

constexpr int richCardCount = 3;
constexpr int takeAllText = 11;
constexpr int takeText = 164;

} // namespace

REGISTER_CLASS(SpecialBoxWindow);

void SpecialBoxWindow::Bind(Binder& layout) {
    layout.Field("card", boxItem);
    layout.Field("take", btn);
    layout.Field("takeOne", txtGet);
    layout.Field("txtTips", txtTips);
    layout.Field("imgAdIcon", imgAdIcon);
    layout.Field("chest", ske);
    layout.Click("take", this, &SpecialBoxWindow::onBtnExtra);
    layout.Click("takeOne", this, &SpecialBoxWindow::onBtnGet);
}

void SpecialBoxWindow::OnOpen() {
    isCanClose = false;
    // With a `triplePro` of 0.1, a draw of 0.07 gives three cards and one of 0.4 gives one.
    isDropMutli = Random::Value() <= Tables::commonCfg().Float(commonCfgKey::A1, commonCfgType::triplePro);
    dropItems = LevelDropManager::Instance().specialBoxDrop(isDropMutli ? richCardCount : 1);
    updateTips(false);
    imgAdIcon->SetActive(isDropMutli);
    btn->GetNode().Get<Image>().SetPicture(isDropMutli ? "Skin/button-video" : "Skin/button-claim");
    btn->SetLabel(LanguageMgr::GetValue(isDropMutli ? takeAllText : takeText));
    ske->Play("open");
    AudioMgr::PlaySFX2D(AudioKey::KaiBaoXiang);

    cards = FillCells(boxItem, dropItems, [](BoxItem& card, const DropItemInfo& offer, int index) {
        // The first card shows what it holds from the start; the others stay hidden until a video
        // has been watched.
        if (index == 0)
            card.updateItem(offer);
        else
            card.hideItem();
        card.playBoxWeapon(true, index);
    });
}

Routine SpecialBoxWindow::EnterAnim() {
    GetNode().Get<Animator>().Play("SpecialBoxWindow_add");
    co_return;
}

void SpecialBoxWindow::updateTips(bool isShow) {
    btn->SetActive(!isShow);
    // A chest of one card needs no second button, as its main button already takes that card.
    txtGet->SetActive(!isShow && isDropMutli);
    txtTips->SetActive(isShow);
}

void SpecialBoxWindow::onBtnGet() {
    onGet(1);
    OVKProManager::Instance().SendOnBoarding(OVKBoardStepKey::DianJiZhiJieLingQu);
    OnClickClose();
}

void SpecialBoxWindow::onBtnExtra() {
    // With one card there is nothing to gain from a video, so the main button acts as the plain
    // one.
    if (!isDropMutli)
        return onBtnGet();
    OVKProManager::Instance().SendOnBoarding(OVKBoardStepKey::GuanKanShiPingLingQuBaoXiang);
    WatchVideo(adConfigKey::ad002, [this] {
        // Starts at 1, because card 0 has been shown since the opening.
        for (std::size_t i = 1; i < cards.size(); ++i) {
            cards[i]->updateItem(dropItems[i]);
            cards[i]->playAni();
        }
        // Grants the first card too, which has not been given yet. The window then stays open
        // until the player closes it.
        onGet(richCardCount);
        updateTips(true);
    });
}

void SpecialBoxWindow::onGet(std::size_t num) {
    isCanClose = true;
    // The smaller number keeps the loop inside `cards` if the chest holds fewer than asked.
    for (std::size_t i = 0; i < std::min(num, cards.size()); ++i)
        cards[i]->onClick();
}

void SpecialBoxWindow::OnClickClose() {
    if (isCanClose)
        UIWindowBase::OnClickClose();
}

} // namespace kestrun
