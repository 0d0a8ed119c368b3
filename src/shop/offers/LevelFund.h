#pragma once

#include "items/MaterialNumModel.h"

#include <array>
#include <optional>

namespace kestrun {

enum class sectionFundKey;
enum class storeCfgKey;

/// The three rewards of a fund's row: free, advanced and super.
enum class FundSide { left, center, right };
inline constexpr std::array fundSides{FundSide::left, FundSide::center, FundSide::right};

/// The level fund: three rewards for each level passed, two of which need the goods of the level's tier.
class LevelFund {
public:
    LevelFund() = delete;

    static bool IsPassed(sectionFundKey row);
    static MaterialNumModel RewardOf(sectionFundKey row, FundSide side);
    /// Nothing for the free side.
    static std::optional<storeCfgKey> GoodsOf(sectionFundKey row, FundSide side);
    /// Whether the side is free or its goods are bought.
    static bool IsOwned(sectionFundKey row, FundSide side);
    static bool IsClaimed(sectionFundKey row, FundSide side);
    static bool CanClaim(sectionFundKey row, FundSide side);
    static std::optional<sectionFundKey> FirstClaimableRow();

    /// Grants everything that can be claimed, in one list. False if there was nothing.
    static bool ClaimAll();
};

} // namespace kestrun
