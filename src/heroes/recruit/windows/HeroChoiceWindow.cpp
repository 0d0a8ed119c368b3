/*
 * Lists the hero kinds of one quality as cards and keeps at most one selected until the player
 * confirms. ShowKinds fills the cards and routes their taps to ClickCall, which moves the
 * selection. The confirm button hands the selected card's record to the derived class, or shows a
 * tip when there is none.
 */
#include "heroes/recruit/windows/HeroChoiceWindow.h"

#include "engine/ui/FillCells.h"
#include "frame/LanguageMgr.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/cells/HeroInfoItem.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

constexpr int neverOwnedText = 1021;
constexpr int onlyOwnedText = 1151;
constexpr int nothingChosenText = 1152;

} // namespace

void HeroChoiceWindow::Bind(Binder& layout) {
    layout.Field("card", cardItem);
    layout.Click("confirm", this, &HeroChoiceWindow::OnOkClick);
}

void HeroChoiceWindow::ShowKinds(int targetQuality, bool all) {
    const HeroDataMgr& roster = HeroDataMgr::Instance();
    HeroList candidates;
    for (const std::string& kind : HeroConfigInfoMgr::Instance().HeroIds()) {
        if (SharedHero hero = roster.GetDefaultHeroInfo(kind); hero->quality == targetQuality)
            candidates.push_back(std::move(hero));
    }
    // The cells are about to be refilled, so a selection kept from an earlier list could point at
    // a card that now shows another kind.
    m_nowSelectItem = {};
    FillCells(cardItem, candidates, [&](HeroInfoItem& card, const SharedHero& hero) {
        card.SetInfo(hero);
        card.ClickCall = {this, &HeroChoiceWindow::ClickCall};
        card.SetMaskText(!all && !roster.isHave(hero->heroId), LanguageMgr::GetValue(neverOwnedText));
        card.SetSelect(false);
    });
}

void HeroChoiceWindow::ClickCall(HeroInfoItem& card) {
    if (card.InUse())
        return GameTopTip::Tips(LanguageMgr::GetValue(onlyOwnedText));
    // Read before the old selection is cleared: a second tap on the selected card must give false
    // here, so that it ends up unselected.
    const bool selects = !card.IsSelect();
    if (m_nowSelectItem)
        m_nowSelectItem->SetSelect(false);
    card.SetSelect(selects);
    m_nowSelectItem = selects ? &card : nullptr;
}

void HeroChoiceWindow::OnOkClick() {
    if (m_nowSelectItem)
        OnChosen(m_nowSelectItem->Data());
    else
        GameTopTip::Tips(LanguageMgr::GetValue(nothingChosenText));
}

} // namespace kestrun
