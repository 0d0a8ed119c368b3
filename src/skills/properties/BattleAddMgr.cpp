/*
 * Keeps totals of rate and fixed additions for each property, split by the source that gave them.
 * A change to a source's entry sums that property again at once, so reads only fetch the total. A
 * timed addition also leaves a timer in dicTimer, which later writes zero over the entry and calls
 * funChange.
 */
#include "skills/properties/BattleAddMgr.h"

#include "engine/app/Log.h"
#include "engine/base/Strings.h"
#include "frame/time/DelayCB.h"

namespace kestrun {

// The whole entry is replaced, so one source holds a rate or a fixed amount, not both: after Rate
// 0.1, Fixed 5 leaves {0, 5}.
void BattleAddInfo::addInfo(std::string_view bdId, BattleAddInfoType type, float num) {
    AddInfo* entry = Find(bdId);
    if (!entry)
        entry = &addInfos.emplace_back(bdId, AddInfo{}).second;
    *entry = type == BattleAddInfoType::Fixed ? AddInfo{0, num} : AddInfo{num, 0};
    Sum();
}

void BattleAddInfo::clearByBdId(std::string_view bdId) {
    if (AddInfo* entry = Find(bdId)) {
        *entry = {};
        Sum();
    }
}

BattleAddInfo::AddInfo* BattleAddInfo::Find(std::string_view bdId) {
    for (auto& [source, entry] : addInfos) {
        if (source == bdId)
            return &entry;
    }
    return nullptr;
}

void BattleAddInfo::Sum() {
    total = {};
    for (const auto& [source, entry] : addInfos) {
        total.addRate += entry.addRate;
        total.addFixed += entry.addFixed;
    }
}

void BattleAddMgr::init() {
    battleInfoDic.fill({});
}

void BattleAddMgr::addEffect(std::string_view bdId, PropertyId id, BattleAddInfoType type, float num) {
    battleInfoDic[static_cast<int>(id)].addInfo(bdId, type, num);
}

void BattleAddMgr::addEffect(std::string_view bdId, PropertyId id, BattleAddInfoType type, float num, float countdown) {
    addEffect(bdId, id, type, num);
    if (countdown >= 0) {
        const std::string note =
            fmt::format("{}.{}.{}.{}.{}", bdId, PropertyIdText(id), static_cast<int>(type), num, countdown);
        Log::Info("BattleAddMgr::add: {}", note);
        const auto end = [this, source = std::string(bdId), id, type, note] {
            Log::Info("BattleAddMgr::remove: {}", note);
            dicTimer.erase({id, source});
            addEffect(source, id, type, 0, permanentAddition);
        };
        // The key leaves out the kind, as the entry does. If the old timer were not ended, 5
        // seconds given again after 3 would stop at 5 instead of 8.
        Ref<TimerEvent>& timer = dicTimer[{id, std::string(bdId)}];
        if (timer)
            DelayCB::DestroyTimer(timer);
        timer = DelayCB::DelayCallBack(countdown, {this, end});
    }
    funChange();
}

void BattleAddMgr::addEffect(std::string_view bdId, std::string_view effectCfgs) {
    for (const std::string& entry : Split(effectCfgs, ';')) {
        const std::vector<std::string> fields = Split(entry, ',');
        // Layer and scope are passed as "0" and then ignored, since the addition stays in this
        // manager. An unknown property is skipped; a missing field throws.
        if (const auto addition =
                PropertyAddition::Parse(fields.at(0), "0", "0", fields.at(1), ParseFloat(fields.at(2))))
            addEffect(bdId, addition->propertyId, addition->type, addition->value);
    }
    funChange();
}

void BattleAddMgr::removeEffectByBdId(std::string_view bdId) {
    for (BattleAddInfo& info : battleInfoDic)
        info.clearByBdId(bdId);
}

} // namespace kestrun
