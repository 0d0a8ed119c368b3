// The count sources of hero growth and recruitment.

#include "frame/time/GameTimeHelper.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/UpgradeMgr.h"
#include "heroes/recruit/RecruitBean.h"
#include "heroes/recruit/RecruitMgr.h"
#include "items/MaterialsMgr.h"
#include "progression/SystemIdBean.h"
#include "progression/reddots/BaseRDRefresher.h"
#include "tables/keys/recruit.h"
#include "tables/keys/systemId.h"

#include <algorithm>

namespace kestrun {
namespace {

// Takes a single cost, so that it can serve both for a box's key and as the test over all costs of
// a recruit.
bool IsHeld(const MaterialNumModel& cost) {
    return MaterialsMgr::EnoughNum(cost.Key, cost.TotalNum(), false);
}

/// An entry for each hero of the battle team in use.
class EvolveRDRefresher final : public BaseRDRefresher {
    RedDotEntries GetDatas() const override {
        const UpgradeMgr& growth = UpgradeMgr::Instance();
        RedDotEntries entries;
        // A hero who cannot grow still gets an entry, set to false. The count passes over it, and
        // a lookup by the hero's id finds it unlit.
        for (const TeamHeroInfo& seat : BattleTeamMgr::Instance().getCurUseTeamList())
            entries.Add(seat.id, growth.canUpgrade(seat.id) || growth.isEnoughUpstage(seat.id, false));
        return entries;
    }
};

/// The shop's boxes that the player has the keys or the progress for.
class ShopBoxRefresher final : public BaseRDRefresher {
    RedDotEntries GetDatas() const override {
        using enum recruitKey;
        std::vector<recruitKey> boxes{rct02, rct03, rct04, rct05};
        if (IsWeekendBoxOpen())
            boxes.insert(boxes.end(), {rct06, rct07});
        RedDotEntries entries;
        // Only boxes that can be opened get an entry, as a name that is absent reads as unlit
        // anyway.
        for (const recruitKey box : boxes)
            if (IsHeld(RecruitBean(box).itemExpendMat))
                entries.Add(NameOf(box), true);

        const int progress = RecruitMgr::Instance().GetChooseProgress();
        // One progress value is held against both needs, so both boxes can light at once: with
        // needs of 10 and 20, a progress of 25 adds both entries.
        if (progress >= RecruitMgr::GetChooseNeed(RecruitChooseBoxType::Zi))
            entries.Add("Box_Zi", true);
        if (progress >= RecruitMgr::GetChooseNeed(RecruitChooseBoxType::Cheng))
            entries.Add("Box_Cheng", true);
        return entries;
    }

    static bool IsWeekendBoxOpen() {
        // The opening days of `rct06` decide for `rct07` too. They are compared as numbers, so a
        // list of "5,6" matches when today is 6.
        const int today = static_cast<int>(GameTimeHelper::GetDateTime().GetDayOfWeek());
        return std::ranges::count(Tables::recruit().List(recruitKey::rct06, recruitType::openTime, ','), today,
                                  ParseInt) > 0;
    }
};

/// That a recruit can be started, or else the places of the queue whose time is up.
class RecruitRDRefresher final : public BaseRDRefresher {
    RedDotEntries GetDatas() const override {
        if (!SystemIdBean(systemIdKey::home02).SystemIsUnlock())
            return {};
        const RecruitMgr& recruits = RecruitMgr::Instance();
        // A recruit that can be started is reported alone, and finished places are listed only
        // when none can. An empty price counts as held, so a free place in the queue would then be
        // enough.
        if (!recruits.IsRecruitQueueMax() && std::ranges::all_of(RecruitBean(recruitKey::rct01).expendMats(), IsHeld))
            return {{RedDotEntry::canRecruit, true}};
        RedDotEntries entries;
        // Places still waiting get no entry, so the count is the number of finished ones.
        for (const auto& waiting : recruits.RecruitQueueLists())
            if (recruits.RecuriteQueueComplete(waiting.queueName))
                entries[waiting.queueName] = true;
        return entries;
    }
};

// `RedDotData` makes these classes by the name in the `redDotConfig` table, so a class and its
// table entry have to be renamed together.
REGISTER_CLASS(EvolveRDRefresher);
REGISTER_CLASS(ShopBoxRefresher);
REGISTER_CLASS(RecruitRDRefresher);

} // namespace
} // namespace kestrun
