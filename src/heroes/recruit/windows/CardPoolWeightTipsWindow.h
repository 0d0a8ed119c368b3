#pragma once

#include "engine/base/OrderedMap.h"
#include "ui/framework/UIWindowBase.h"

namespace kestrun {

/// Lists the chance of each quality in a card pool.
class CardPoolWeightTipsWindow final : public UIWindowBase {
public:
    static void OpenFor(std::string_view poolId);

    void Bind(Binder& layout) override;
    /// Each quality's share, from 0 to 1.
    void SetInfo(const OrderedMap<std::string, float>& shares);

private:
    /// Empty for a text that is no quality.
    static std::string GetStr(std::string_view quality);

    Ref<Node> line;
};

} // namespace kestrun
