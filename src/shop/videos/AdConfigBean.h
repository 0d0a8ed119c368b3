#pragma once

#include "items/MaterialNumModel.h"

namespace kestrun {

enum class adConfigKey;

/// The keys of the video slots, by what they are for.
struct AdIdClass {
    static constexpr const char* Realive = "ad001";
    static constexpr const char* ExtraBd = "ad002";
    static constexpr const char* ResetUpgradeBd = "ad003";
    static constexpr const char* AddMutationRate = "ad004";
    static constexpr const char* QuickPatrol = "ad005";
    static constexpr const char* AdGetDollar = "ad006";
    static constexpr const char* AdGetGold = "ad007";
    static constexpr const char* AdRecruit = "ad008";
    static constexpr const char* AdFinishedRecruit = "ad009";
    static constexpr const char* AdEnergy = "ad010";
    static constexpr const char* AdNormalRoleBox = "ad011";
    static constexpr const char* AdGHighRoleBox = "ad012";
    static constexpr const char* AdGetEvolveCell = "ad013";
    static constexpr const char* AdPassTrible = "ad015";
    static constexpr const char* AdOffline = "ad016";
    static constexpr const char* AdResetBdManager = "ad017";
    static constexpr const char* AdChangeBd = "ad018";
};

/// One video slot with its limits. It is a value, made when needed; today's views are kept by `AdDataMgr`.
class AdConfigBean {
public:
    explicit AdConfigBean(adConfigKey key);
    explicit AdConfigBean(std::string_view id);

    adConfigKey Key() const;
    bool IsLimit() const { return dayMax != 0; }
    /// Whether the slot has a daily limit and it is reached.
    bool IsUsedUp() const { return IsLimit() && GetLeftTime() <= 0; }

    // Today's views.
    int GetTimes() const;
    void SetTimes(int times) const;
    void AddTimes(int add) const { SetTimes(GetTimes() + add); }
    /// May be negative, and says nothing about a slot without a limit.
    int GetLeftTime() const { return dayMax - GetTimes(); }

    /// What can be paid instead of watching: the slot's voucher if the player holds it, and otherwise its price.
    MaterialNumModel GetMatCost() const;

    std::string AdId;
    /// What the feature pays; its form is the feature's own.
    std::string value;
    /// Uses in one fight, as the table writes them.
    std::string combatMax;
    /// Seconds of cool-down.
    int RefreshTime = 0;
    /// With the VIP additions; 0 is no limit.
    int dayMax = 0;
};

} // namespace kestrun
