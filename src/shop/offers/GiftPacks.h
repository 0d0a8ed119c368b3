#pragma once

#include "frame/time/DateTime.h"

#include <optional>
#include <vector>

namespace kestrun {

enum class storeCfgKey;

/// Which gift packs are on sale, and for how long.
class GiftPacks {
public:
    using Keys = std::vector<storeCfgKey>;

    GiftPacks() = delete;

    static Keys NoviceSet();
    static Keys SectionSet();
    /// The weekday set while it is open and not sold out, and otherwise the everyday set.
    static Keys HeroSet();
    /// The position of the first goods that can be bought.
    static std::optional<int> FirstBuyable(const Keys& keys);
    static bool IsSoldOut(storeCfgKey key);

    static bool IsOpenToday(storeCfgKey key);
    /// Until the goods' run of open days ends; 0 on other days, and nothing for goods that are sold every day.
    static std::optional<std::int64_t> SecondsLeft(storeCfgKey key);

    /// `unlock` names a level that must have been passed, as in "L01-3-5", or is empty.
    static bool IsUnlocked(std::string_view unlock);
    /// Buys for real money, or shows a tip that says why not.
    static void Buy(storeCfgKey key, std::string_view unlock = {});
};

/// The seven-day deal: one purchase a day, each moving on to the next of seven goods. `GoodsMgr` keeps its record.
class DailyDeal {
public:
    DailyDeal() = delete;

    /// Moves on if the last deal was bought before today. Call it before showing the deal.
    static void AdvanceDay();
    static storeCfgKey Goods();
    /// For each of the goods' rewards, from 0 to 1.
    static std::vector<float> Chances(storeCfgKey key);
};

} // namespace kestrun
