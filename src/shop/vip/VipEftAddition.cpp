/*
 * Turns the effect texts of a VIP level or a month card into sums by kind of privilege, with the
 * fixed part and the rate kept apart. VipMgr builds one for the level and adds those of the
 * running cards.
 */
#include "shop/vip/VipEftAddition.h"

#include "tables/keys/monthCardEft.h"
#include "tables/keys/vipEft.h"

namespace kestrun {

vipEftAddition::vipEftAddition(int vipLevel) {
    for (const auto& row : Tables::vipEft().Rows())
        if (row.Int(vipEftType::vipLv) == vipLevel)
            AddEffect(row.Text(vipEftType::effect));
}

vipEftAddition::vipEftAddition(VipCardType card) {
    for (const auto& row : Tables::monthCardEft().Rows())
        if (row.Int(monthCardEftType::vipLv) == static_cast<int>(card))
            AddEffect(row.Text(monthCardEftType::effect));
}

void vipEftAddition::Add(const vipEftAddition& other) {
    for (const auto& [type, bean] : other.m_Dic) {
        m_Dic[type].addFixed += bean.addFixed;
        m_Dic[type].addRate += bean.addRate;
    }
}

// An effect reads kind, form, amount: "3,1,20" adds 20 to the fixed part of TongGuanJinBi, and a
// form other than 1 adds to the rate. Repeated kinds sum up. With fewer than three fields at()
// throws.
void vipEftAddition::AddEffect(std::string_view effect) {
    const std::vector<std::string> fields = Split(effect, ',');
    const auto type = static_cast<VipEftRewardType>(ParseInt(fields.at(0)));
    const bool isFixed = fields.at(1) == "1";
    (isFixed ? m_Dic[type].addFixed : m_Dic[type].addRate) += ParseFloat(fields.at(2));
    VipEftTypes.push_back(type);
}

vipEftAddBeanSkill::vipEftAddBeanSkill(vipEftAddition::AddBean bean) {
    addRateNum = bean.addRate;
    // The fraction is dropped before the summing: two privileges of 1.5 add up to 2, not 3.
    addFixedNum = static_cast<int>(bean.addFixed);
}

void vipEftAddBeanSkill::add(const SkillBase& other) {
    addRateNum += other.addRateNum;
    addFixedNum += other.addFixedNum;
}

} // namespace kestrun
