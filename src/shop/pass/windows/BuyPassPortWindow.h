#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Text;

/// Sells the pass, and once that is bought, packs of pass points. Its two views draw themselves as they appear.
class BuyPassPortWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override { ShowView(); }

private:
    void WhenCreated() override;
    void ShowView();

    Ref<Node> buyView;
    Ref<Node> buyLevelView;
    Ref<Text> txtTitle;
};

} // namespace kestrun
