/*
 * Works out which rewards of the level fund can be claimed and pays them out together. A reward is
 * identified by its row and side; CanClaim joins three separate tests: the level is passed, the
 * side is owned and the reward is not yet claimed. Nothing is cached here: the answers come from
 * the tables, the level progress, the purchase count and a saved flag for each claim.
 */
#include "shop/offers/LevelFund.h"

#include "frame/save/SaveMgr.h"
#include "items/RewardMgr.h"
#include "progression/LevelMgr.h"
#include "shop/goods/StoreCfgBean.h"
#include "tables/keys/sectionFund.h"
#include "tables/keys/storeCfg.h"

namespace kestrun {
namespace {

// Both arrays are indexed by the value of FundSide and must keep its order. The names are also
// part of the save keys, so changing one would forget earlier claims.
constexpr std::array sideNames{"left", "center", "right"};
constexpr std::array rewardColumns{sectionFundType::odyAward, sectionFundType::adcAward, sectionFundType::supAward};

std::string ClaimedKey(sectionFundKey row, FundSide side) {
    return "GuanQiaJiJinAwarded_" + std::string(NameOf(row)) + sideNames[static_cast<int>(side)];
}

} // namespace

bool LevelFund::IsPassed(sectionFundKey row) {
    const auto cells = Tables::sectionFund().GetByKey(row);
    return LevelMgr::Instance().IsPass(cells.Int(sectionFundType::chapter), cells.Int(sectionFundType::level));
}

MaterialNumModel LevelFund::RewardOf(sectionFundKey row, FundSide side) {
    return ParseMaterialList(Tables::sectionFund().Text(row, rewardColumns[static_cast<int>(side)])).at(0);
}

std::optional<storeCfgKey> LevelFund::GoodsOf(sectionFundKey row, FundSide side) {
    if (side == FundSide::left)
        return std::nullopt;
    const sectionFundType column = side == FundSide::center ? sectionFundType::storeID1 : sectionFundType::storeID2;
    return ParseKey<storeCfgKey>(Tables::sectionFund().Text(row, column));
}

bool LevelFund::IsOwned(sectionFundKey row, FundSide side) {
    const std::optional<storeCfgKey> goods = GoodsOf(row, side);
    // A side counts as bought when its goods have no purchases left, so the test suits goods with
    // a purchase limit.
    return !goods || StoreCfgBean(*goods).GetLeftBuyTimes() <= 0;
}

bool LevelFund::IsClaimed(sectionFundKey row, FundSide side) {
    return SaveMgr::GetBool(ClaimedKey(row, side));
}

bool LevelFund::CanClaim(sectionFundKey row, FundSide side) {
    return IsPassed(row) && !IsClaimed(row, side) && IsOwned(row, side);
}

std::optional<sectionFundKey> LevelFund::FirstClaimableRow() {
    for (const auto& row : Tables::sectionFund().Rows())
        for (const FundSide side : fundSides)
            if (CanClaim(row.GetKey(), side))
                return row.GetKey();
    return std::nullopt;
}

bool LevelFund::ClaimAll() {
    OrderedMap<materialsKey, MaterialNumModel> totals;
    for (const auto& row : Tables::sectionFund().Rows()) {
        for (const FundSide side : fundSides) {
            if (!CanClaim(row.GetKey(), side))
                continue;
            const MaterialNumModel reward = RewardOf(row.GetKey(), side);
            // Sums by material, so 100 and 50 of the same one are granted as a single 150. The key
            // is set as well because the lookup may have just created the entry.
            MaterialNumModel& total = totals[reward.Key];
            total.Key = reward.Key;
            total.Num += reward.Num;
            SaveMgr::SetBool(ClaimedKey(row.GetKey(), side), true);
        }
    }
    if (totals.empty())
        return false;
    RewardMgr::ObtainRewards(totals.Values(), ItemPlayType::ShowWindow);
    return true;
}

} // namespace kestrun
