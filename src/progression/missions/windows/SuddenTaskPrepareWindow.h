#pragma once

#include "heroes/HeroInfo.h"
#include "progression/missions/SuddenTaskMgr.h"
#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class CostItem;
class DynamicInfinityListRenderer;
class HeroInfoItem;
class SuddenTeamListItem;
class Text;

/// Fills a mission's places from the player's heroes, shows what they make of its time and rewards, and starts it. Call
/// `SetInfo` after opening it; a choice that is not started is lost.
class SuddenTaskPrepareWindow final : public UIWindowBase {
public:
    /// Tells the player if the offer is over.
    static bool CheckStillOffered(std::string_view taskId);

    void Bind(Binder& layout) override;
    void OnClose() override { ClickCall = {}; }
    void SetInfo(const SuddenTaskMgr::SuddenDataBean& mission);

    /// Runs once the mission has started.
    Callback<> ClickCall;

private:
    struct Slot {
        int lowestQuality = 0;
        SharedHero hero;
    };

    void RefreshItem(const std::string& taskType);
    void RefreshSelectHeroLists();
    void ClickItem(HeroInfoItem& card);
    void Choose(const SharedHero& hero);
    /// By value, as the hero may come from the slot that this empties.
    void Release(SharedHero hero);
    bool InSelect(const SharedHero& hero) const;
    void OnClick();
    /// The chosen heroes in the form that `SuddenTaskMgr` takes.
    std::string Party() const;

    Ref<SuddenTeamListItem> slotCell;
    Ref<CostItem> rewardCell;
    Ref<DynamicInfinityListRenderer> m_DlRender;
    Ref<Text> m_SuccessText;
    Ref<Text> m_NeedTimeText;

    std::string taskId;
    std::vector<Slot> slots;
    /// In the order of choosing.
    HeroList m_SelectHeroInfos;
};

} // namespace kestrun
