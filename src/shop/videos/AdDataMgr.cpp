/*
 * Keeps the number of views of each video slot in a saved map and sets the counts to zero on a new
 * day. Init loads the map, InitMgr registers the reset with the minute updaters, and later changes
 * go through SetTimes. Limits are not stored: the questions about them build an AdConfigBean,
 * which takes its count from GetTimes again.
 */
#include "shop/videos/AdDataMgr.h"

#include "engine/app/Log.h"
#include "frame/save/SaveMgr.h"
#include "frame/time/GameTimeHelper.h"
#include "frame/time/GameTimeMgr.h"
#include "shop/videos/AdConfigBean.h"
#include "tables/keys/adConfig.h"

namespace kestrun {
namespace {

constexpr std::string_view viewsKey = "addata";
constexpr std::string_view resetDayKey = "AdTimerRefreshDaily";

/// Forgets yesterday's views.
class AdDayRefreshUpdate final : public ITimeUpdateAble {
public:
    void OnTrack() override {
        // The slots come from the table, not from the map, and each SetTimes saves the whole map.
        if (GameTimeHelper::TakeNewDay(resetDayKey))
            for (const auto& slot : Tables::adConfig().Rows())
                AdDataMgr::Instance().SetTimes(slot.Name(), 0);
    }
};

} // namespace

REGISTER_CLASS(AdDataMgr);

void AdDataMgr::Init() {
    adDatasMap = SaveMgr::GetMap<std::string, AdDataBean>(viewsKey);
}

void AdDataMgr::InitMgr() {
    GameTimeMgr::Instance().AddMinUpdater(std::make_shared<AdDayRefreshUpdate>());
}

int AdDataMgr::GetTimes(const std::string& id) const {
    const AdDataBean* slot = getGoodsById(id);
    return slot ? slot->Times : 0;
}

void AdDataMgr::SetTimes(const std::string& id, int times) {
    // Replaces the count and does not add to it; AdConfigBean::AddTimes does the adding.
    adDatasMap[id] = {id, times};
    SaveMgr::SetMap(viewsKey, adDatasMap);
    Log::Info("jsonStr: {}", SaveMgr::GetString(viewsKey));
}

int AdDataMgr::GetLeftTime(const std::string& id) const {
    return AdConfigBean(id).GetLeftTime();
}

int AdDataMgr::GetTotalTime(const std::string& id) const {
    return AdConfigBean(id).dayMax;
}

bool AdDataMgr::IsLimit(const std::string& id) const {
    return AdConfigBean(id).IsLimit();
}

} // namespace kestrun
