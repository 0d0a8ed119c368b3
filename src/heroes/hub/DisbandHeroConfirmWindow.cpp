/*
 * Asks the player to confirm disbanding a hero, then carries it out. `Ask` opens the window, fills
 * it in and stores the callback; confirming removes the hero, grants the return of its grade, runs
 * the callback and reports the loss. The card is the window's only record of which hero is meant,
 * so `SetInfo` must run before the confirm button is used.
 */
#include "heroes/hub/DisbandHeroConfirmWindow.h"

#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/HeroReports.h"
#include "heroes/cells/HeroInfoItem.h"
#include "heroes/config/HeroConfigInfo.h"
#include "heroes/config/HeroResMgr.h"
#include "items/MaterialModel.h"
#include "items/RewardMgr.h"
#include "items/cells/MaterialBgItem.h"
#include "ui/framework/UIManager.h"

namespace kestrun {

REGISTER_CLASS(DisbandHeroConfirmWindow);

namespace {

constexpr int questionText = 461;

} // namespace

void DisbandHeroConfirmWindow::Ask(SharedHero hero, Callback<> disbanded) {
    const auto window = UIManager::OpenUIWindow<DisbandHeroConfirmWindow>();
    window->SetInfo(std::move(hero));
    window->ClickCall = std::move(disbanded);
}

void DisbandHeroConfirmWindow::Bind(Binder& layout) {
    layout.Field("m_TipsText", m_TipsText);
    layout.Field("card", card);
    layout.Field("refund", refundItem);
    layout.Click("confirm", this, &DisbandHeroConfirmWindow::OnClick);
    layout.Click("cancel", this, &DisbandHeroConfirmWindow::OnClickClose);
}

void DisbandHeroConfirmWindow::SetInfo(SharedHero hero) {
    const HeroConfigInfo& config = hero->Config();
    // `OnClick` grants this same entry, so the return shown and the return paid agree.
    const MaterialNumModel& refund = config.Grade().resolveMats;
    const std::string& quality = config.QualityString();
    m_TipsText->SetText(
        LanguageMgr::Format(questionText, config.HeroNameString() + "-" + quality,
                            fmt::format("{}-{}{}", MaterialModel(refund.Key).Name(), quality, refund.TotalNum())));
    card->SetInfo(hero);
    refundItem->Show(refund);
}

void DisbandHeroConfirmWindow::OnClick() {
    // First, or the reward window would pause this one and bring it back.
    OnClickClose();
    // If the hero could not be removed, nothing follows: no return, no callback and no report.
    if (!HeroDataMgr::Instance().removeHero(card->Data()->id))
        return;
    // The card still holds the hero after the roster has dropped it.
    const HeroConfigInfo& config = card->Data()->Config();
    RewardMgr::ObtainReward(config.Grade().resolveMats, ItemPlayType::ShowWindowAndPlay);
    ClickCall();
    ReportHeroSpent(config, "遣散");
}

} // namespace kestrun
