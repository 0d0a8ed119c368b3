/*
 * Fills a scroll list with a card for each hero that `Heroes` returns, and reuses the cards from
 * one fill to the next. `RefreshItem` starts the routine `Fill`, which hides surplus cards and
 * then sets up the rest in batches; subclasses change the roster, the marking and the tap through
 * the virtual methods. The routine runs on `m_RootMono`, which must be set before the first
 * refresh.
 */
#include "heroes/hub/HeroCardPanel.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "engine/ui/ScrollView.h"
#include "frame/LanguageMgr.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/cells/HeroInfoItem.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

constexpr std::size_t cardsPerFrame = 8;

} // namespace

void HeroCardPanel::Bind(Binder& layout) {
    layout.Field("list", list);
    layout.Field("card", cardItem);
    layout.Field("emptyNote", emptyNote);
}

void HeroCardPanel::OnFocus() {
    list->ScrollToStart();
    RefreshItem();
}

void HeroCardPanel::RefreshItem() {
    // An earlier fill may still be waiting between two batches, and would go on writing its older
    // list into the same cards.
    Routines::StopAll(m_RootMono);
    Routines::Start(m_RootMono, Fill(Heroes()));
}

void HeroCardPanel::HideCard(HeroInfoItem& card) {
    card.SetActive(false);
    emptyNote->SetActive(Heroes().empty());
}

Routine HeroCardPanel::Fill(HeroList heroes) {
    emptyNote->SetActive(heroes.empty());
    for (std::size_t i = heroes.size(); i < cards.size(); ++i)
        cards[i]->SetActive(false);
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        if (i == cards.size())
            cards.push_back(Instantiate(cardItem->GetNode(), list->Content().GetNode()).Get<HeroInfoItem>());
        cards[i]->SetInfo(heroes[i]);
        cards[i]->ClickCall = {this, &HeroCardPanel::OnClickItem};
        Mark(*cards[i]);
        cards[i]->SetActive(true);
        // With 20 heroes the routine waits after the 8th and the 16th card, so the list appears in
        // three steps.
        if ((i + 1) % cardsPerFrame == 0)
            co_await Wait::Frame();
    }
}

HeroList HeroCardPanel::Heroes() const {
    return HeroDataMgr::Instance().getHeroList();
}

void HeroCardPanel::Mark(HeroInfoItem& card) const {
    card.SetMaskText(card.Data()->GetInUse(), card.Data()->GetUseString());
}

bool HeroCardPanel::RefuseIfBusy(const HeroInfo& hero) {
    const bool isBusy = hero.GetInUse();
    if (isBusy)
        GameTopTip::Tips(LanguageMgr::Format("hub.heroIsBusy", hero.GetUseString()));
    return isBusy;
}

} // namespace kestrun
