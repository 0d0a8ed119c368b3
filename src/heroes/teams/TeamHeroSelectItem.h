#pragma once

#include "engine/scene/Component.h"
#include "heroes/HeroEvents.h"
#include "heroes/HeroInfo.h"

namespace kestrun {

class HeroBadges;
class HeroStarRow;
class Image;
class Text;
struct TeamHeroInfo;

/// A hero in the list from which a battle team or the patrol is filled; the piece `TeamPick`. A tap sends the team
/// event that adds or removes the hero, and a long press opens its details.
class TeamHeroSelectItem final : public Component {
public:
    void Bind(Binder& layout) override;

    /// `addToBattleTeam` or `addToPatrolTeam`.
    void updateType(EMUpdateTeam type) { addType = type; }
    void updateHero(SharedHero hero, bool isShowForce);
    /// For a battle team. Also marks a hero whose level is above that of the seated one of its kind.
    void updateIsSelected(const std::vector<TeamHeroInfo>& seats);
    /// For the patrol.
    void updateIsSelected(const std::vector<std::string>& ids);

private:
    bool IsForPatrol() const { return addType == EMUpdateTeam::addToPatrolTeam; }
    void updateUsed(bool isSelected);
    void onBtnClick();
    void onLongPress();

    Ref<Image> imgBg;
    Ref<Image> imgIcon;
    Ref<Text> txtLevel;
    Ref<HeroStarRow> listStar;
    Ref<HeroBadges> badges;
    Ref<Node> selectNode;
    Ref<Node> imgSelectedNode;
    Ref<Text> txtUsed;
    Ref<Node> upNode;

    EMUpdateTeam addType = EMUpdateTeam::addToBattleTeam;
    SharedHero info;
};

} // namespace kestrun
