#pragma once

#include "engine/scene/Component.h"
#include "shop/vip/VipEftAddition.h"

namespace kestrun {

class Button;
class CostItem;
class Text;
class VIPEftItem;
class VipExpItem;

/// One month card with its price, its rewards and its privileges; the piece `MonthCard`.
class MonthCardItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetInfo(VipCardType type);

private:
    void ShowPrivileges();

    VipCardType m_Type = VipCardType::None;
    Ref<Text> name;
    Ref<Text> m_PriceText;
    /// The struck-out price.
    Ref<Text> m_BtnTitleText;
    Ref<CostItem> m_BuyReward;
    Ref<CostItem> m_DayReward;
    Ref<Text> m_DiscountText;
    Ref<Text> m_leftTimeText;
    Ref<Node> skipsVideos;
    Ref<VIPEftItem> privilege;
    Ref<VipExpItem> vipExp;
    Ref<Button> claim;
};

} // namespace kestrun
