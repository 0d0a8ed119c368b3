#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Text;
enum class storeCfgKey;

/// The VIP experience that comes with a purchase; the piece `VipExp`. With `goods="skipAd001"` it fills itself.
class VipExpItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetInfo(storeCfgKey key);

private:
    void WhenCreated() override;

    Ref<Text> amount;
    std::string TargetKey;
};

} // namespace kestrun
