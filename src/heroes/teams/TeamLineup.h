#pragma once

#include "engine/scene/Component.h"
#include "heroes/HeroInfo.h"

namespace kestrun {

class TeamBtn;
class TeamHeroItem;
class Text;
class UIWindowBase;

/// One battle team: the tabs of all teams, its five seats and its combat power. It is the piece `TeamLineup`. The owner
/// hears of a tapped tab by `EMUpdateTeam::switchBattleTeam`, and shows the new team.
class TeamLineup final : public Component {
public:
    void Bind(Binder& layout) override;
    void Show(int team);

    /// For a tap on an unlocked seat; the hero is null if the seat is empty.
    Callback<SharedHero> seatClicked;

private:
    void renderTeamHero(int team);
    void renderTemBtn(int team);

    Ref<TeamHeroItem> teamItem;
    Ref<TeamBtn> btnItem;
    Ref<Text> txtTotal;
};

/// Starts a fresh fight with the team in use and closes `window`, or tells the player what the team lacks.
void StartBattleFrom(UIWindowBase& window);

} // namespace kestrun
