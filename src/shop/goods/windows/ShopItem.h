#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class CostItem;
class Image;
class StoreCfgBean;
class Text;
class VipExpItem;
enum class storeCfgKey;

/// A cell that shows one goods and sells it: for real money, for a material or for a video, whichever is in force.
class ShopItem : public Component {
public:
    void Bind(Binder& layout) override;

    virtual void Init(storeCfgKey key);
    void Refresh() { Init(m_Key); }
    void OnClick();

protected:
    storeCfgKey m_Key{};
    Ref<Text> m_DescText;

private:
    void ShowPrice(const StoreCfgBean& goods);

    Ref<Text> m_TitleText;
    Ref<Image> m_Icon;
    // One button for each way to pay.
    Ref<Node> m_VedioRoot;
    Ref<Node> m_GPRoot;
    Ref<Node> m_CashRoot;
    Ref<Text> m_CostText;
    Ref<CostItem> m_GameCostItem;
    Ref<VipExpItem> m_VipExpItem;
};

/// A cell for an amount of one currency, which also shows its bonus and its limit.
class ShopBuyItem final : public ShopItem {
public:
    void Bind(Binder& layout) override;
    void Init(storeCfgKey key) override;

private:
    void OnInfoClick();

    Ref<Text> m_RewardNum;
    Ref<Node> InfoClickBg;
    Ref<Text> ExText;
};

} // namespace kestrun
