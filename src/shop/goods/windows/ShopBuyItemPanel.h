#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class ObjectArray;
class ShopItem;
enum class storeCfgKey;

/// A grid of all goods that have its `storeTag` and `goodsType`; the piece `GoodsGrid`. It fills itself whenever it
/// comes into view, and again when one of its goods is bought.
class ShopBuyItemPanel final : public Component {
public:
    void Bind(Binder& layout) override;
    void Init();
    void Refresh();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnShopping(const ObjectArray& args);
    bool Lists(storeCfgKey key) const;

    std::string storeTag = "1";
    std::string goodsType = "1";
    Ref<ShopItem> cell;
    std::vector<Ref<ShopItem>> items;
};

} // namespace kestrun
