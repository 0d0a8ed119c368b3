/*
 * Fills one card's panel from its type. SetInfo builds a MonthCardBean and the StoreCfgBean of its
 * goods, writes texts, prices and rewards from them, and ends in ShowPrivileges. Nothing but
 * m_Type is kept between calls: the click handlers build a new bean from it, so SetInfo has to run
 * before a click can reach the right card, and has to run again for changed card state to show.
 */
#include "shop/vip/windows/MonthCardItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "items/cells/AmountItems.h"
#include "shop/goods/StoreCfgBean.h"
#include "shop/pay/PayMgr.h"
#include "shop/vip/MonthCardBean.h"
#include "shop/vip/windows/VIPEftItem.h"
#include "shop/vip/windows/VipExpItem.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

constexpr int daysLeftText = 1028;
/// In place of a badge's text id.
constexpr std::string_view noDiscount = "10";

void ShowAmount(CostItem& item, const MaterialNumModel& amount) {
    item.SetInfo(NameOf(amount.Key), std::to_string(amount.TotalNum()));
}

} // namespace

REGISTER_CLASS(MonthCardItem);

void MonthCardItem::Bind(Binder& layout) {
    layout.Field("name", name);
    layout.Field("m_PriceText", m_PriceText);
    layout.Field("m_BtnTitleText", m_BtnTitleText);
    layout.Field("m_BuyReward", m_BuyReward);
    layout.Field("m_DayReward", m_DayReward);
    layout.Field("m_DiscountText", m_DiscountText);
    layout.Field("m_leftTimeText", m_leftTimeText);
    layout.Field("skipsVideos", skipsVideos);
    layout.Field("privilege", privilege);
    layout.Field("vipExp", vipExp);
    layout.Field("claim", claim);
    layout.Click("buy", this, [this] { PayMgr::Instance().BuyGoods(MonthCardBean(m_Type).GetStoreCfgKey()); });
    layout.Click("claim", this, [this] { MonthCardBean(m_Type).Claim(); });
}

void MonthCardItem::SetInfo(VipCardType type) {
    m_Type = type;
    const MonthCardBean card(type);
    const StoreCfgBean goods(card.GetStoreCfgKey());
    name->SetText(goods.NameString());
    m_PriceText->SetText(goods.PriceText());
    m_BtnTitleText->SetText(goods.CostPriceSign() + goods.GetShowPrice());
    vipExp->SetInfo(goods.m_key);
    ShowAmount(*m_BuyReward, card.BuyReward);
    ShowAmount(*m_DayReward, card.DayReward);

    // A card that was never bought shows its first-purchase discount, any other the regular one.
    // The value "10" hides the badge.
    const std::string& badge = card.IsFirst() ? card.firstDiscount : card.discount;
    m_DiscountText->SetActive(badge != noDiscount);
    m_DiscountText->SetText(LanguageMgr::GetValue(badge));
    m_leftTimeText->SetActive(card.IsEffect());
    // The days are written even for a card that is not running, since the line above hides the
    // label then.
    m_leftTimeText->SetText(LanguageMgr::Format(daysLeftText, card.LeftDays()));
    // It still answers when grey, with a tip that says why.
    claim->GetWidget().grey = !card.IsEffect() || !card.GetEnable();
    ShowPrivileges();
}

void MonthCardItem::ShowPrivileges() {
    vipEftAddition addition(m_Type);
    std::vector<VipEftRewardType> listed = addition.VipEftTypes;
    // One call does two jobs on the copied list: it takes TiaoGuangGao out, so that it gets no
    // cell of its own, and its count of removed entries says whether to show the separate node.
    // With three privileges including that one, two cells are filled and the node is shown.
    skipsVideos->SetActive(std::erase(listed, VipEftRewardType::TiaoGuangGao) > 0);
    FillCells(privilege, listed,
              [&](VIPEftItem& cell, VipEftRewardType type) { cell.SetInfo(type, addition.GettAddBean(type)); });
}

} // namespace kestrun
