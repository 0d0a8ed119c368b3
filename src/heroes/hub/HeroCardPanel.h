#pragma once

#include "heroes/HeroInfo.h"
#include "heroes/hub/RefugeBaseFuntionPanel.h"

namespace kestrun {

class HeroInfoItem;
class ScrollView;

/// A panel of the hub that lists owned heroes as cards, a few more each frame. Its layout is the piece `HeroCardList`.
class HeroCardPanel : public RefugeBaseFuntionPanel {
public:
    void Bind(Binder& layout) override;
    /// Scrolls to the top and lists the heroes afresh.
    void OnFocus() override;

protected:
    /// Also works while another window hides the hub.
    void RefreshItem();
    /// For a hero who has left the list; the rest stays as it is.
    void HideCard(HeroInfoItem& card);
    /// Tells the player where the hero is, if it is in use.
    static bool RefuseIfBusy(const HeroInfo& hero);

    /// The whole roster, in its stored order.
    virtual HeroList Heroes() const;
    /// Finishes a card that shows its hero. This one masks a hero who is in use.
    virtual void Mark(HeroInfoItem& card) const;
    virtual void OnClickItem(HeroInfoItem& card) = 0;

private:
    Routine Fill(HeroList heroes);

    Ref<ScrollView> list;
    Ref<HeroInfoItem> cardItem;
    Ref<Node> emptyNote;
    std::vector<Ref<HeroInfoItem>> cards;
};

} // namespace kestrun
