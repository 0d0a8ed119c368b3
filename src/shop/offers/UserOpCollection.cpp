/*
 * Watches the player's actions for one pop-up rule and makes an offer when the rule's sequence is
 * complete. The constructor reads the sequence and the limits from the table, UpdateOp steps
 * through the sequence, and Excute applies the limits and picks an offer. The count of runs is
 * kept by UserOpMgr under the rule's name, the current step and the time of the last offer in the
 * object itself.
 */
#include "shop/offers/UserOpCollection.h"

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/app/Time.h"
#include "frame/profile/PlayerInfoMgr.h"
#include "shop/offers/BaseOpResult.h"
#include "shop/offers/UserOpMgr.h"
#include "tables/keys/windowTips.h"

namespace kestrun {

UserOpCollection::UserOpCollection(windowTipsKey key) : m_key(key) {
    const auto row = Tables::windowTips().GetByKey(key);
    for (const std::string& event : row.GetContentArr(windowTipsType::opcdtIds, ','))
        OpLists.push_back(ParseKey<UserOpKey>(event));
    DayMax = row.Int(windowTipsType::dayMax);
    prob = row.Float(windowTipsType::porb);
    interval = row.Float(windowTipsType::interval);
}

void UserOpCollection::UpdateOp(UserOpKey userOpKey) {
    // An unexpected action is ignored and does not restart the sequence: for A, B the actions A,
    // C, B complete it. During the interval after an offer, matching actions are dropped too.
    if (Time::Elapsed() - PopTime <= interval || userOpKey != OpLists[CurStep])
        return;
    if (++CurStep == OpLists.size()) {
        CurStep = 0;
        Excute();
    }
}

int UserOpCollection::GetTimes() const {
    return UserOpMgr::Instance().GetTimes(std::string(NameOf(m_key)));
}

void UserOpCollection::SetTimes(int times) const {
    UserOpMgr::Instance().SetTimes(std::string(NameOf(m_key)), times);
}

void UserOpCollection::Excute() {
    Log::Info("Excute+{}", NameOf(m_key));
    if (GetTimes() >= DayMax || Random::Value() >= prob || !IsLevelPassed())
        return;

    const auto row = Tables::windowTips().GetByKey(m_key);
    std::vector<std::unique_ptr<BaseOpResult>> candidates;
    for (const std::string& name : row.List(windowTipsType::opResults, ',')) {
        if (name.empty())
            continue;
        if (auto offer = ClassRegistry::Make<BaseOpResult>(name); offer->CheckEnable())
            candidates.push_back(std::move(offer));
    }
    Log::Info("ExcuteDo+{}", NameOf(m_key));
    if (!candidates.empty()) {
        // Candidates keep the order of the cell, so priority takes the first that is enabled.
        candidates[row.Flag(windowTipsType::priority) ? 0 : Random::Index(candidates.size())]->Excute();
        PopTime = Time::Elapsed();
    }
    // A run that found no offer counts toward DayMax as well, but does not start the interval.
    SetTimes(GetTimes() + 1);
}

bool UserOpCollection::IsLevelPassed() const {
    const auto level = Tables::windowTips().List(m_key, windowTipsType::PassLevel, '-');
    return PlayerInfoMgr::Instance().checkIsLevelPassed(level.at(0), ParseInt(level.at(1)), ParseInt(level.at(2)));
}

} // namespace kestrun
