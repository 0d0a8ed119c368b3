#pragma once

#include "shop/offers/windows/OfferWindow.h"

namespace kestrun {

class JiJinTitle;
class ScrollView;
enum class sectionFundKey;

/// The level fund: a list of all levels with their rewards, under a fixed title that sells the tier in view. A tap on
/// any reward that is due claims them all.
class GuanQiaJiJinWindow final : public OfferWindow {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    /// Borrows the currency bar; again after another offer has opened on top and sent it home.
    Routine EnterAnim() override;
    void OnClose() override;

private:
    /// A title within the list, and the first row below it.
    struct Tier {
        sectionFundKey firstRow;
        Ref<JiJinTitle> title;
    };

    void Redraw() override;
    void ScrollToProgress();
    void ScrollChanger();
    void OnItemClickCB();

    Ref<ScrollView> scrollRect;
    Ref<JiJinTitle> fixedTitle;
    /// The prototype of a row, with room for a title above it and for the progress line below.
    Ref<Node> entry;
    /// The progress line above all rows, for a player who has passed nothing.
    Ref<Node> startLine;
    Ref<Node> objLine;
    Ref<Node> currencyBar;
    /// All but the first.
    std::vector<Tier> laterTiers;
    sectionFundKey titleRow{};
};

} // namespace kestrun
