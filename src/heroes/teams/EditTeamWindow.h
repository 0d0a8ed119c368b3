#pragma once

#include "frame/common/GameCommon.h"
#include "heroes/HeroInfo.h"
#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class DynamicInfinityListRenderer;
class SortHeroItem;
class TeamLineup;

/// Fills the battle teams from the roster, and starts the level that the main page has prepared. The pre-fight window
/// opens it, and its back button leads there again. The team on show is always the team in use.
class EditTeamWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Sorts the stored roster itself, with the team's members first.
    void renderHero();
    /// Redraws the seats and the ticks, and leaves the order alone.
    void updateIsSelected();
    void updateSort(HeroSortType type);

    void switchTeam(const ObjectArray& args);
    void addToTeam(const ObjectArray& args);
    void removeFromTeam(const ObjectArray& args);
    void removeHero(const SharedHero& hero);
    void onBtnBack();
    void onBtnTips();

    Ref<TeamLineup> lineup;
    Ref<DynamicInfinityListRenderer> dlRender;
    Ref<SortHeroItem> sortHeroItem;

    HeroSortType sortType = HeroSortType::quality;
    int curTeamIndex = 0;
};

} // namespace kestrun
