#pragma once

#include "engine/scene/Component.h"
#include "shop/offers/LevelFund.h"

namespace kestrun {

class Button;
class Text;
class VipExpItem;

/// Heads one tier of the fund, and sells its two goods; the piece `FundTitle`.
class JiJinTitle final : public Component {
public:
    void Bind(Binder& layout) override;
    /// Takes any row of the tier.
    void init(sectionFundKey row);

private:
    struct Offer {
        FundSide side;
        Ref<Text> name{};
        Ref<Button> buy{};
        Ref<VipExpItem> vipExp{};
        Ref<Node> owned{};
    };

    std::array<Offer, 2> offers{{{FundSide::center}, {FundSide::right}}};
    sectionFundKey key{};
};

} // namespace kestrun
