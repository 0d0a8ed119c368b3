#pragma once

#include "engine/scene/Component.h"
#include "shop/vip/VipEftAddition.h"

namespace kestrun {

class Text;

/// One privilege with its value; the piece `Privilege`.
class VIPEftItem final : public Component {
public:
    void Bind(Binder& layout) override;

    void SetInfo(VipEftRewardType type, vipEftAddition::AddBean bean);
    /// Marks a privilege that the player does not have yet. Call it after `SetInfo`.
    void SetNew(bool isNew);

private:
    Ref<Text> m_TitleText;
    Ref<Text> m_ValueText;
};

} // namespace kestrun
