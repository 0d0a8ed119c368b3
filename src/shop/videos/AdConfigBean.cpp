/*
 * Builds a video slot from its table row and adds the VIP privileges to its daily limit. AdId ties
 * the parts together: the view count in AdDataMgr, Key and GetMatCost all look things up by it, so
 * that column must hold the row's own key.
 */
#include "shop/videos/AdConfigBean.h"

#include "items/MaterialsMgr.h"
#include "shop/videos/AdDataMgr.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/adConfig.h"

#include <cmath>

namespace kestrun {
namespace {

int ExtraViews(adConfigKey key) {
    if (key == adConfigKey::ad015)
        return static_cast<int>(VipMgr::Instance().Addition().GettAddBean(VipEftRewardType::SanBeiLingQu).addFixed);
    if (key == adConfigKey::ad005)
        return static_cast<int>(
            std::floor(VipMgr::Instance().Addition().GettAddBean(VipEftRewardType::KuaiSuXunLuo).addFixed));
    return 0;
}

} // namespace

AdConfigBean::AdConfigBean(adConfigKey key) {
    const auto row = Tables::adConfig().GetByKey(key);
    AdId = row.Text(adConfigType::AdId);
    value = row.Text(adConfigType::value);
    combatMax = row.Text(adConfigType::combatMax);
    RefreshTime = row.IntOr(adConfigType::resetTime, 0);
    // The privilege is read once, here: a table limit of 3 with 2 extra views gives 5, and a bean
    // made earlier keeps its old limit.
    dayMax = row.IntOr(adConfigType::dayMax, 0) + ExtraViews(key);
}

AdConfigBean::AdConfigBean(std::string_view id) : AdConfigBean(ParseKey<adConfigKey>(id)) {}

adConfigKey AdConfigBean::Key() const {
    return ParseKey<adConfigKey>(AdId);
}

int AdConfigBean::GetTimes() const {
    return AdDataMgr::Instance().GetTimes(AdId);
}

void AdConfigBean::SetTimes(int times) const {
    AdDataMgr::Instance().SetTimes(AdId, times);
}

// The voucher is chosen only if its whole number is held. Just the first entry of each list
// counts, and at(0) throws on an empty list.
MaterialNumModel AdConfigBean::GetMatCost() const {
    const auto row = Tables::adConfig().GetByKey(AdId);
    const MaterialNumModel voucher = ParseMaterialList(row.Text(adConfigType::UseProps)).at(0);
    if (MaterialsMgr::EnoughNum(voucher.Key, voucher.TotalNum(), false))
        return voucher;
    return ParseMaterialList(row.Text(adConfigType::UseMoney)).at(0);
}

} // namespace kestrun
