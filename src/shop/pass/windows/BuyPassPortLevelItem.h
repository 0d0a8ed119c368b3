/*
 * Declares a cell that Bind wires to its layout and Refresh points at a pack; `key` remembers that
 * pack for the buy button.
 */
#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Button;
class MaterialBgItem;
class Text;
class VipExpItem;
enum class storeCfgKey;

/// Sells one pack of pass points.
class BuyPassPortLevelItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void Refresh(storeCfgKey goods);

private:
    storeCfgKey key{};
    Ref<Text> txtTitle;
    Ref<MaterialBgItem> materialItem;
    Ref<Text> txtPrize;
    Ref<Button> btnBuy;
    Ref<VipExpItem> vipExp;
};

} // namespace kestrun
