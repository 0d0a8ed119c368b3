/*
 * Passes each player event on to one rule object per row of the windowTips table, and keeps the
 * daily counts in a map keyed by rule id. SetTimes writes the whole map back to the save. Init
 * must run before events arrive, since it builds the rules and loads the map; the daily updater
 * then resets counts and sequences together.
 */
#include "shop/offers/UserOpMgr.h"

#include "frame/save/SaveMgr.h"
#include "frame/time/GameTimeHelper.h"
#include "frame/time/GameTimeMgr.h"
#include "tables/keys/windowTips.h"

namespace kestrun {
namespace {

constexpr std::string_view countsKey = "UserOpData";
constexpr std::string_view resetDayKey = "UserOpRefreshDaily";

/// Lets every rule start the day afresh.
class UserOpRefreshUpdate final : public ITimeUpdateAble {
public:
    void OnTrack() override {
        if (!GameTimeHelper::TakeNewDay(resetDayKey))
            return;
        for (const auto& rule : Tables::windowTips().Rows())
            UserOpMgr::Instance().SetTimes(rule.Name(), 0);
        UserOpMgr::Instance().ClearUserCollectionData();
    }
};

} // namespace

REGISTER_CLASS(UserOpMgr);

void UserOpMgr::Init() {
    DatasMap = SaveMgr::GetMap<std::string, DataBean>(countsKey);
    // The counts above load on each call, but the rules are appended once; twice would let every
    // event advance two copies of a rule.
    if (std::exchange(IsInit, true))
        return;
    for (const auto& rule : Tables::windowTips().Rows())
        m_OpCollectionLists.emplace_back(rule.GetKey());
}

void UserOpMgr::InitMgr() {
    GameTimeMgr::Instance().AddMinUpdater(std::make_shared<UserOpRefreshUpdate>());
}

void UserOpMgr::UpdateOp(UserOpKey userOpKey) {
    for (UserOpCollection& rule : m_OpCollectionLists)
        rule.UpdateOp(userOpKey);
}

void UserOpMgr::ClearUserCollectionData() {
    for (UserOpCollection& rule : m_OpCollectionLists)
        rule.Clear();
}

int UserOpMgr::GetTimes(const std::string& id) const {
    const DataBean* rule = getDataById(id);
    return rule ? rule->Times : 0;
}

void UserOpMgr::SetTimes(const std::string& id, int times) {
    DatasMap[id] = {id, times};
    SaveMgr::SetMap(countsKey, DatasMap);
}

} // namespace kestrun
