#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class MaterialBgItem;
class ScrollView;
class Text;

/// The offer of the pass: all that its bought track pays, in a strip that two arrows move one cell at a time.
class BuyPassPortView final : public Component {
public:
    void Bind(Binder& layout) override;

private:
    void WhenEnabled() override;
    /// The cells that have left the strip on the left, with a fraction while it is dragged.
    float CellsPassed() const;
    void Step(int cells);
    void ShowArrows();
    void OnBuyClicked();

    Ref<Text> txtPrice;
    Ref<MaterialBgItem> materialItem;
    Ref<ScrollView> bar;
    Ref<Node> nodeBtnPre;
    Ref<Node> nodeBtnNext;
    /// The cells for which the strip has no room.
    int hiddenCells = 0;
};

} // namespace kestrun
