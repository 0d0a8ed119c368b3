/*
 * Fills a shop cell from one goods' configuration and turns a press on it into a purchase. Init
 * remembers the key and draws the cell, and the click handlers look the goods up again by that
 * key. OnClick branches on the pay type: real money goes to PayMgr, a material is exchanged on the
 * spot, and a video grants its rewards from the callback given to ADMgr. ShopBuyItem lets the base
 * class draw first and then adds the amount, the bonus and the limit.
 */
#include "shop/goods/windows/ShopItem.h"

#include "engine/app/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/common/Common.h"
#include "frame/events/GlobalEvent.h"
#include "items/MaterialsMgr.h"
#include "items/RewardMgr.h"
#include "items/cells/AmountItems.h"
#include "items/windows/MaterialsInfoWindow.h"
#include "shop/goods/StoreCfgBean.h"
#include "shop/pay/PayMgr.h"
#include "shop/videos/ADMgr.h"
#include "shop/videos/AdConfigBean.h"
#include "shop/videos/VedioBtn.h"
#include "shop/vip/windows/VipExpItem.h"
#include "tables/keys/materials.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

constexpr int leftText = 213;
constexpr int doubledText = 228;
constexpr int bonusText = 229;
constexpr int largestWrittenOut = 9999;

// Checks and deducts the same whole number: the cast drops any fraction, so a price of 2.5 would
// cost 2. Too small a stock ends the purchase before anything is taken or granted.
void BuyForMaterial(const StoreCfgBean& goods) {
    const int price = static_cast<int>(goods.CostPrice());
    if (!MaterialsMgr::EnoughNum(goods.CostmatKey, price, true))
        return;
    MaterialsMgr::DelNum(goods.CostmatKey, price);
    RewardMgr::ObtainRewards(goods.m_key, ItemPlayType::ShowWindowAndPlay, true);
}

/// A video counts as a view and not as a purchase, so it brings no VIP experience and runs no hook.
void GrantForVideo(storeCfgKey key) {
    const StoreCfgBean goods(key);
    goods.GetAdBean().AddTimes(1);
    RewardMgr::ObtainRewards(goods.AdRewards, ItemPlayType::ShowWindowAndPlay);
    // Sent last, so that a listener which redraws the goods finds the view already counted.
    GlobalEvent::DispatchEvent(EMCommonEvent::Shopping, {key});
}

// Video goods show what the video grants, other goods their first reward. Video goods that have
// Rewards need AdRewards as well, because at(0) throws on an empty list.
int AmountOf(const StoreCfgBean& goods) {
    if (goods.Rewards.empty())
        return 0;
    return goods.PayType() == GoodsPayType::Vedio ? goods.AdRewards.at(0).TotalNum() : goods.Rewards[0].Num;
}

// The doubling text wins over the extra amount. Video goods skip the doubling but can still show
// an extra amount; an empty result makes ShopBuyItem::Init hide the label.
std::string BonusOf(const StoreCfgBean& goods) {
    if (goods.EnableDouble() && goods.PayType() != GoodsPayType::Vedio)
        return LanguageMgr::GetValue(doubledText);
    if (!goods.Rewards.empty() && goods.Rewards[0].ExNum > 0)
        return LanguageMgr::Format(bonusText, goods.Rewards[0].ExNum);
    return {};
}

} // namespace

REGISTER_CLASS(ShopItem);
REGISTER_CLASS(ShopBuyItem);

void ShopItem::Bind(Binder& layout) {
    layout.Field("m_TitleText", m_TitleText);
    layout.Field("m_DescText", m_DescText);
    layout.Field("m_Icon", m_Icon);
    layout.Field("watch", m_VedioRoot);
    layout.Field("spend", m_GPRoot);
    layout.Field("pay", m_CashRoot);
    layout.Field("m_CostText", m_CostText);
    layout.Field("m_GameCostItem", m_GameCostItem);
    layout.Field("m_VipExpItem", m_VipExpItem);
    for (const std::string_view button : {"watch", "spend", "pay"})
        layout.Click(button, this, &ShopItem::OnClick);
}

void ShopItem::Init(storeCfgKey key) {
    // Set before ShowPrice, which hands m_Key to the VIP item.
    m_Key = key;
    const StoreCfgBean goods(key);
    m_TitleText->SetText(goods.NameString());
    m_DescText->SetText(goods.DescribeString());
    m_Icon->SetPicture(goods.IconImg);
    ShowPrice(goods);
}

void ShopItem::ShowPrice(const StoreCfgBean& goods) {
    const GoodsPayType payType = goods.PayType();
    if (payType == GoodsPayType::Vedio)
        m_VedioRoot->Get<VedioBtn>().location = goods.GetAdBean().Key();
    // At most one button stays visible, and none for GoodsPayType::None. OnClick tests canBuy
    // itself and does not rely on the grey state.
    for (const auto& [button, type] :
         {std::pair(m_VedioRoot, GoodsPayType::Vedio), std::pair(m_GPRoot, GoodsPayType::GameCash),
          std::pair(m_CashRoot, GoodsPayType::Cash)}) {
        button->SetActive(payType == type);
        button->Get<Widget>().grey = !goods.canBuy();
    }
    m_CostText->SetText(goods.PriceText());
    m_GameCostItem->updateItemNoX(NameOf(goods.CostmatKey), static_cast<int>(goods.CostPrice()));
    m_VipExpItem->SetInfo(m_Key);
    m_VipExpItem->SetActive(payType == GoodsPayType::Cash);
}

void ShopItem::OnClick() {
    const StoreCfgBean goods(m_Key);
    if (!goods.canBuy())
        return Log::Info("剩余购买次数不足");
    switch (goods.PayType()) {
    case GoodsPayType::Cash:
        return PayMgr::Instance().BuyGoods(m_Key);
    case GoodsPayType::GameCash:
        return BuyForMaterial(goods);
    case GoodsPayType::Vedio:
        // The callback holds a copy of the key, so the goods that were pressed are granted even if
        // the cell shows others by then.
        ADMgr::Instance().ShowForReward(goods.GetAdBean().Key(), {this, [key = m_Key] { GrantForVideo(key); }});
        return;
    case GoodsPayType::None:
        return;
    }
}

void ShopBuyItem::Bind(Binder& layout) {
    ShopItem::Bind(layout);
    layout.Field("m_RewardNum", m_RewardNum);
    layout.Field("InfoClickBg", InfoClickBg);
    layout.Field("ExText", ExText);
    layout.Click("InfoClickBg", this, &ShopBuyItem::OnInfoClick);
}

void ShopBuyItem::Init(storeCfgKey key) {
    ShopItem::Init(key);
    const StoreCfgBean goods(key);
    const int amount = AmountOf(goods);
    // 9999 is written out in full, while 10000 goes through ValueChange.
    m_RewardNum->SetText(amount > largestWrittenOut ? Common::ValueChange(amount) : std::to_string(amount));
    ExText->SetText(BonusOf(goods));
    ExText->SetActive(!ExText->GetText().empty());
    // Replaces the description that ShopItem::Init wrote, so it has to come after that call. With
    // 2 of 5 purchases left, the text receives "2/5".
    if (goods.LimitType() != GoodsLimitType::None)
        m_DescText->SetText(
            LanguageMgr::Format(leftText, fmt::format("{}/{}", goods.GetLeftBuyTimes(), goods.LimitTimes())));
}

void ShopBuyItem::OnInfoClick() {
    if (const StoreCfgBean goods(m_Key); !goods.Rewards.empty())
        UIManager::OpenUIWindow<MaterialsInfoWindow>()->SetInfo(goods.Rewards[0].Key, InfoClickBg);
}

} // namespace kestrun
