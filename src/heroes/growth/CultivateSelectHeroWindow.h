#pragma once

#include "engine/scene/Component.h"
#include "heroes/HeroInfo.h"

namespace kestrun {

class DynamicInfinityListRenderer;
class ObjectArray;
class TeamLineup;

/// The growth page's hero picker, which is a panel and no window: the team in use over a list of all heroes. A tap on
/// any of them opens the growth window.
class CultivateSelectHeroWindow final : public Component {
public:
    void Bind(Binder& layout) override;
    void OnOpen(const HeroList& heroes);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void switchTeam(const ObjectArray& args);
    void onChangeSelectHero(const ObjectArray& args);
    void onClickTeamHero(const SharedHero& hero);

    Ref<TeamLineup> lineup;
    Ref<DynamicInfinityListRenderer> dlRender;
};

} // namespace kestrun
