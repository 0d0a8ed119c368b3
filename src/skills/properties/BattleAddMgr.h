#pragma once

#include "engine/base/Callback.h"
#include "skills/properties/PropertyId.h"

#include <array>
#include <map>

namespace kestrun {

struct TimerEvent;

/// The additions to one property in one layer. Different sources add up; a source's later addition replaces its earlier
/// one, whatever the kind.
class BattleAddInfo {
public:
    void addInfo(std::string_view bdId, BattleAddInfoType type, float num);
    void clearByBdId(std::string_view bdId);
    float getAddRate() const { return total.addRate; }
    float getAddFixed() const { return total.addFixed; }

private:
    struct AddInfo {
        float addRate = 0;
        float addFixed = 0;
    };

    AddInfo* Find(std::string_view bdId);
    void Sum();

    std::vector<std::pair<std::string, AddInfo>> addInfos;
    /// Kept ready, since every hit reads it.
    AddInfo total;
};

/// One layer's additions, by property and source. Timed ones count on through a pause, and their timers end with the
/// manager.
class BattleAddMgr final : public Object {
public:
    /// Forgets every addition.
    void init();

    float getRateAdd(PropertyId id) const { return battleInfoDic[static_cast<int>(id)].getAddRate(); }
    float getFixedAdd(PropertyId id) const { return battleInfoDic[static_cast<int>(id)].getAddFixed(); }

    /// Records an addition for good, and tells nobody.
    void addEffect(std::string_view bdId, PropertyId id, BattleAddInfoType type, float num);
    /// Ends after `countdown` seconds, unless that is negative. Given again, it starts its time afresh.
    void addEffect(std::string_view bdId, PropertyId id, BattleAddInfoType type, float num, float countdown);
    /// Entries of property id, kind and amount, as in "p201,1,0.1;p202,0,5".
    void addEffect(std::string_view bdId, std::string_view effectCfgs);
    /// Tells nobody.
    void removeEffectByBdId(std::string_view bdId);

    Callback<> funChange;

private:
    std::array<BattleAddInfo, propertyCount> battleInfoDic;
    std::map<std::pair<PropertyId, std::string>, Ref<TimerEvent>> dicTimer;
};

} // namespace kestrun
