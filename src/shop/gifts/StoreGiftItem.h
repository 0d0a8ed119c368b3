#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class MaterialBgItem;
class Text;
enum class storeCfgKey;

/// The contents and the price of the real-money goods that its attribute `goods` names. It knows of no limit, so its
/// owner hides it once the goods is sold out.
class StoreGiftItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetInfo(storeCfgKey key);

private:
    void WhenEnabled() override { SetInfo(m_key); }
    void OnClick();

    storeCfgKey m_key{};
    Ref<MaterialBgItem> rewardCell;
    Ref<Text> m_BtnText;
};

} // namespace kestrun
