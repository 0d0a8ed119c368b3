#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class BuyPassPortLevelItem;
enum class storeCfgKey;

/// The packs of pass points that its attribute `keys` names, one to each of its cells. It draws them when it appears
/// and after a purchase.
class BuyPassPortLevelView final : public Component {
public:
    void Bind(Binder& layout) override;

private:
    void WhenCreated() override;
    void WhenEnabled() override { Refresh(); }
    void Refresh();

    std::vector<Ref<BuyPassPortLevelItem>> items;
    std::vector<storeCfgKey> keys;
};

} // namespace kestrun
