#pragma once

#include "engine/scene/Component.h"
#include "heroes/HeroInfo.h"

namespace kestrun {

class HeroBadges;
class HeroStarRow;
class Image;
class Text;

/// One seat of a battle team, which is taken, empty or locked; the piece `TeamSeat`.
class TeamHeroItem final : public Component {
public:
    void Bind(Binder& layout) override;
    /// A locked seat shows its condition, whoever sits on it.
    void updateHero(SharedHero hero, int idx, bool unlocked, std::string_view unlockCondition);

    /// For a tap on an unlocked seat; the hero is null if the seat is empty.
    Callback<SharedHero> clickCall;

private:
    void ShowHero();
    void ShowVacancy(std::string_view unlockCondition);
    void onBtnClick();

    Ref<Image> imgBg;
    Ref<Node> heroNode;
    Ref<Image> imgIcon;
    Ref<HeroBadges> badges;
    Ref<Text> txtLevel;
    Ref<HeroStarRow> listStar;
    Ref<Node> imgCap;
    Ref<Node> vacancy;
    Ref<Node> emptyNode;
    Ref<Node> lockNode;
    Ref<Text> txtTips;
    Ref<Image> imgBtn;
    Ref<Text> txtBtn;
    std::string spBtnLock;
    std::string spBtnRemove;
    std::string spBtnEmpty;

    SharedHero info;
    bool isUnlock = false;
};

} // namespace kestrun
