/*
 * Turns a row of the recruit table into prices, queue time and draw limits, with the player's VIP
 * privileges applied. The constructor copies the row as it stands; the getters work out the VIP
 * values at each call, so a change of VIP level shows at once. Draw counts live in `RecruitMgr`
 * under the pool's name, so separate beans of one pool see the same count.
 */
#include "heroes/recruit/RecruitBean.h"

#include "heroes/recruit/RecruitMgr.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/cardPool.h"
#include "tables/keys/materials.h"
#include "tables/keys/recruit.h"

namespace kestrun {

namespace {

constexpr int defaultItemPrice = 500;

// A fraction, not a percentage: 0.25 means a quarter off.
float VipRate(VipEftRewardType privilege) {
    return VipMgr::Instance().Addition().GettAddBean(privilege).addRate;
}

} // namespace

RecruitBean::RecruitBean(kestrun::recruitKey key) : recruitKey(key) {
    const auto row = Tables::recruit().GetByKey(key);
    const auto itemPrice = ParseMaterialList(row.Text(recruitType::itemCost));
    name = row.Int(recruitType::name);
    m_expendMats = ParseMaterialList(row.Text(recruitType::expend));
    // A row without an item price costs 500 `matCash`; of several listed prices, only the first is
    // used.
    itemExpendMat = itemPrice.empty() ? MaterialNumModel(materialsKey::matCash, defaultItemPrice) : itemPrice.front();
    time = row.Int(recruitType::time);
    queueing = row.IntOr(recruitType::queueing, 0);
    rdmPool = row.Text(recruitType::rdmPool);
    baodiDesc = row.Int(recruitType::baoDiDesc);
    adID = row.Text(recruitType::adid);
    dailyLimit = row.IntOr(recruitType::dailyLimit, 0);
    BoxUrl = row.Text(recruitType::Boxurl);
    num = row.Int(recruitType::num);
    progress = row.Int(recruitType::progress);
}

std::vector<MaterialNumModel> RecruitBean::expendMats() const {
    std::vector<MaterialNumModel> price;
    for (const MaterialNumModel& listed : m_expendMats) {
        int amount = listed.TotalNum();
        // Only `matCash` is discounted. The cast drops the fraction, so a rate of 0.25 turns 10
        // into 7.
        if (listed.Key == materialsKey::matCash)
            amount = static_cast<int>((1 - VipRate(VipEftRewardType::XiaoHaoYuanBao)) * static_cast<float>(amount));
        price.emplace_back(listed.Key, amount);
    }
    return price;
}

std::string RecruitBean::CountDownName() const {
    return NameOf(recruitKey) + "_FreeCountDown";
}

int RecruitBean::GetRecruitTime() const {
    // Here the cut is what gets rounded down, not the result: a rate of 0.25 takes 2 seconds off
    // 10 and leaves 8.
    return time - static_cast<int>(VipRate(VipEftRewardType::ZhaoMuShiJian) * static_cast<float>(time));
}

std::string RecruitBean::GetBaoDiQuality() const {
    // Needs a pool that lists at least one floor. The order in the table decides which one is
    // taken, not the span.
    return Tables::cardPool().GetContentArr(rdmPool, cardPoolType::floors, ',').front();
}

int RecruitBean::GetRecruitNum() const {
    return RecruitMgr::Instance().GetRecruitNum(rdmPool);
}

void RecruitBean::SetRecruitNum(int count) const {
    // Replaces the count rather than adding to it. It can be const because the bean itself holds
    // no count.
    RecruitMgr::Instance().SetRecruitNum(rdmPool, count);
}

void RecruitBean::AddRecruitNum(int count) const {
    SetRecruitNum(GetRecruitNum() + count);
}

int RecruitBean::GetLeftNum() const {
    // A blank limit is read as 0, so 3 draws today then give -3.
    return dailyLimit - GetRecruitNum();
}

} // namespace kestrun
