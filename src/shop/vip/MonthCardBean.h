#pragma once

#include "items/MaterialNumModel.h"
#include "shop/vip/VipEftAddition.h"

#include <array>

namespace kestrun {

enum class monthCardKey;
enum class storeCfgKey;

inline constexpr std::array monthCardTypes{VipCardType::Normal, VipCardType::Super, VipCardType::Super_new};

/// One month card's row, and its claims. It is a value, made when needed; the days are kept by `VipMgr`.
class MonthCardBean {
public:
    explicit MonthCardBean(VipCardType type);

    bool IsEffect() const;
    bool IsFirst() const;
    /// The first purchase has cheaper goods of its own.
    storeCfgKey GetStoreCfgKey() const;
    /// Today included.
    int LeftDays() const;
    /// Whether today's reward is unclaimed, whether or not the card is in effect.
    bool GetEnable() const;
    void RefreshGetDay() const;

    // Each grants today's rewards, or shows a tip that says why there are none.
    void Claim() const;
    /// Those of every running card, and the extra reward.
    static void ClaimAll();

    VipCardType m_Type;
    monthCardKey m_Key;
    MaterialNumModel BuyReward;
    MaterialNumModel DayReward;
    // The ids of the badges' texts.
    std::string firstDiscount;
    std::string discount;
    int Days;
};

} // namespace kestrun
