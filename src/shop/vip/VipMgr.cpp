/*
 * Works out the player's VIP level and privileges and keeps the record of month cards, claims and
 * the bought video skip. Experience is a material: when it changes, Refresh leads to RefreshVipLv,
 * which finds the level and then rebuilds m_Addition from that level and the running cards. Only
 * m_VipData is saved, so each method that changes it ends with Save, while m_LvMsg and m_Addition
 * are derived again by Init. Anything that changes a card's end day must also refresh, or the
 * privileges stay as they were.
 */
#include "shop/vip/VipMgr.h"

#include "frame/events/GlobalEvent.h"
#include "frame/save/CommaList.h"
#include "frame/save/SaveMgr.h"
#include "frame/time/GameTimeHelper.h"
#include "frame/time/GameTimeMgr.h"
#include "items/MaterialsMgr.h"
#include "items/RewardMgr.h"
#include "progression/reddots/RedDotMgr.h"
#include "shop/vip/MonthCardBean.h"
#include "tables/keys/materials.h"
#include "tables/keys/vipLv.h"

namespace kestrun {
namespace {

constexpr std::string_view recordKey = "vip";
constexpr std::string_view grantDayKey = "VipDayRefresh";
constexpr int dailyVipExp = 10;

constexpr std::pair<VipEftRewardType, materialsKey> dailyPrivileges[] = {
    {VipEftRewardType::MeiRiLvChao, materialsKey::matCash},
    {VipEftRewardType::MeiRiJinBi, materialsKey::matCoin},
    {VipEftRewardType::MeiRiLaBa, materialsKey::mtl604},
    {VipEftRewardType::MeiRiFuHuo, materialsKey::mtl605},
};

// Returns a reference to the field of that card, so callers can read or assign through it, and a
// const record gives a const reference. Every card other than Normal and Super falls to the last
// field.
auto& OfCard(VipCardType card, auto& normal, auto& super, auto& newSuper) {
    return card == VipCardType::Normal ? normal : card == VipCardType::Super ? super : newSuper;
}

auto& EndDay(auto& record, VipCardType card) {
    return OfCard(card, record.monthCardEndTime_1, record.monthCardEndTime_2, record.monthCardEndTime_3);
}

auto& ClaimDay(auto& record, VipCardType card) {
    return OfCard(card, record.monthCard_Get_1, record.monthCard_Get_2, record.monthCard_Get_3);
}

/// Grants the daily experience, which also drops the privileges of cards that have run out.
class VipDayRefreshUpdate final : public ITimeUpdateAble {
public:
    void OnTrack() override {
        if (GameTimeHelper::TakeNewDay(grantDayKey))
            VipMgr::Instance().AddVipPoint(dailyVipExp);
    }
};

} // namespace

int VipMgr::DataBean::GetVipExp() {
    return static_cast<int>(MaterialsMgr::GetNum(materialsKey::vipExp));
}

void VipMgr::DataBean::OnAfterDeserialize() const {
    // The parsed dates are dropped; the call serves only to run each stored day through the
    // parser. An empty day means no purchase and is skipped.
    for (const VipCardType card : monthCardTypes)
        if (!EndDay(*this, card).empty())
            DateTime::Parse(EndDay(*this, card));
}

void VipMgr::Init() {
    m_VipData = SaveMgr::GetObj<DataBean>(recordKey);
    RefreshVipLv();
    // A repeated Init loads the record again but must not subscribe a second time.
    if (!std::exchange(IsInit, true))
        GlobalEvent::AddEvent(EMCommonEvent::MaterialChange, {this, &VipMgr::Refresh});
}

void VipMgr::InitMgr() {
    GameTimeMgr::Instance().AddMinUpdater(std::make_shared<VipDayRefreshUpdate>());
}

int VipMgr::MaxVipLv() const {
    // Relies on a table that is not empty and has its highest level in the last row.
    return Tables::vipLv().Rows().back().Int(vipLvType::vipLv);
}

void VipMgr::Refresh(const ObjectArray& args) {
    if (args.Get<materialsKey>(0) == materialsKey::vipExp)
        RefreshVipLv();
}

void VipMgr::RefreshVipLv() {
    const int exp = DataBean::GetVipExp();
    // Stays 1 when every row is reached, which keeps the division below valid and fills the bar at
    // the top level.
    int need = 1;
    m_LvMsg = {};
    // The rows must rise by needExp, since the first one out of reach ends the search. With levels
    // 0, 1 and 2 at 0, 100 and 300, an experience of 150 gives level 1, next level 2, 150 left and
    // a progress of 0.5.
    for (const auto& row : Tables::vipLv().Rows()) {
        if (row.Int(vipLvType::needExp) > exp) {
            m_LvMsg.nextLv = row.Int(vipLvType::vipLv);
            need = row.Int(vipLvType::needExp);
            break;
        }
        m_LvMsg.nowLv = row.Int(vipLvType::vipLv);
    }
    m_LvMsg.nextLeftExp = m_LvMsg.nowLv == MaxVipLv() ? 0 : static_cast<float>(need - exp);
    // Progress is measured from zero experience, not from the start of the current level.
    m_LvMsg.Pro = std::min(static_cast<float>(exp) / static_cast<float>(need), 1.0f);
    RefreshAddition();
}

void VipMgr::RefreshAddition() {
    // Starts afresh each time, so no card is added twice and one that has run out drops away.
    m_Addition = vipEftAddition(m_LvMsg.nowLv);
    for (const VipCardType card : monthCardTypes)
        if (MonthCardIsEffected(card))
            m_Addition.Add(vipEftAddition(card));
}

void VipMgr::AddVipPoint(int num) {
    // No level is computed here; that follows in Refresh once the change of vipExp is announced.
    RewardMgr::ObtainReward(materialsKey::vipExp, num, ItemPlayType::Default);
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Main_Vip);
}

// Only records that the level's reward was taken; granting it is up to the caller.
void VipMgr::SetLvReward(int lv) {
    AppendToCommaList(m_VipData.RewardLvs, std::to_string(lv));
    Save();
}

bool VipMgr::GetLvIsRewarded(int lv) const {
    return CommaListHas(m_VipData.RewardLvs, lv);
}

bool VipMgr::IsNoVedio() {
    // The privilege counts through its fixed part, from the level and the cards together.
    return NoVedioIsBuy() || m_Addition.GettAddBean(VipEftRewardType::TiaoGuangGao).addFixed >= 1;
}

void VipMgr::SetNoVedio(bool value) {
    m_VipData.enableNoVedio = value ? 1 : 0;
    Save();
}

// The end day itself is no longer covered, because the comparison is strict.
bool VipMgr::MonthCardIsEffected(VipCardType card) const {
    // Day keys sort as their dates do, and the empty one before all.
    return EndDay(m_VipData, card) > GameTimeHelper::GetDayStr();
}

bool VipMgr::AnyMonthCardIsEffected() const {
    return std::ranges::any_of(monthCardTypes, [this](VipCardType card) { return MonthCardIsEffected(card); });
}

void VipMgr::AddMonthCard(VipCardType card) {
    std::string& endDay = EndDay(m_VipData, card);
    // A running card is extended from its end day, so no paid days are lost: with 5 days left, a
    // 30-day card then has 35. One that has run out starts from today.
    const std::string begin = MonthCardIsEffected(card) ? endDay : GameTimeHelper::GetDayStr();
    endDay = GameTimeHelper::GetDateTimeStringAfterDay(MonthCardBean(card).Days, begin);
    // Needed after the new end day is set, so that the card's privileges apply at once. The card's
    // BuyReward is not granted here.
    RefreshVipLv();
    Save();
}

const std::string& VipMgr::GetMonthCardEndDayStr(VipCardType card) const {
    return EndDay(m_VipData, card);
}

const std::string& VipMgr::GetMonthCardGetDay(VipCardType card) const {
    return ClaimDay(m_VipData, card);
}

void VipMgr::SetMonthCardSetDay(VipCardType card, std::string day) {
    ClaimDay(m_VipData, card) = std::move(day);
    Save();
}

std::vector<MaterialNumModel> VipMgr::VipMaterialRewards() {
    std::vector<MaterialNumModel> rewards;
    // Level and cards are already summed in m_Addition, so 50 from the level and 100 from a card
    // make one entry of 150. Nothing is marked as claimed here; MonthCardBean::ClaimAll does that.
    for (const auto& [privilege, material] : dailyPrivileges)
        if (const float amount = m_Addition.GettAddBean(privilege).addFixed; amount > 0)
            rewards.emplace_back(material, static_cast<int>(amount));
    return rewards;
}

bool VipMgr::MonthCardExtraGetEnable() const {
    // Looks only at the day; whether a card is running is for the caller to check.
    return m_VipData.monthCard_Extra_Get != GameTimeHelper::GetDayStr();
}

void VipMgr::RefreshMonthCardExtraGetDay() {
    m_VipData.monthCard_Extra_Get = GameTimeHelper::GetDayStr();
    Save();
}

void VipMgr::Save() const {
    SaveMgr::SetObj(recordKey, m_VipData);
}

} // namespace kestrun
