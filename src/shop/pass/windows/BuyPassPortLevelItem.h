#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Button;
class MaterialBgItem;
class Text;
enum class storeCfgKey;

/// Sells the pack of pass points that its attribute `goods` names. It draws itself when it appears and after a
/// purchase.
class BuyPassPortLevelItem final : public Component {
public:
    void Bind(Binder& layout) override;

private:
    void WhenCreated() override;
    void WhenEnabled() override { Refresh(); }
    void Refresh();

    storeCfgKey key{};
    Ref<Text> txtTitle;
    Ref<MaterialBgItem> materialItem;
    Ref<Text> txtPrize;
    Ref<Button> btnBuy;
};

} // namespace kestrun
