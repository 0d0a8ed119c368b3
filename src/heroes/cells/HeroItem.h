#pragma once

#include "engine/scene/Component.h"
#include "heroes/HeroEvents.h"
#include "heroes/HeroInfo.h"

namespace kestrun {

class HeroBadges;
class HeroStarRow;
class Image;
class Text;

/// A hero's square portrait in a list; the piece `HeroTile`. A tap sends the growth event named by its attribute
/// `type`, with the hero's id, and a long press opens the hero's details.
class HeroItem final : public Component {
public:
    struct Look {
        bool isShowName = false;
        bool isShowStar = false;
        /// The mask also covers a busy hero, and says where it is.
        bool isShowUsedTips = false;
        /// Without it the cell never shows as selected.
        bool isShowMask = false;
        /// In place of the skill piece.
        bool isShowForce = false;
        /// Marks a hero whose next level can be paid for.
        bool isShowUpgradeAni = false;
    };

    void Bind(Binder& layout) override;

    void updateHero(SharedHero hero, const Look& wanted);
    /// As `updateIsSelected`, if the cell shows masks.
    void updateUsedTips(const std::vector<std::string>& ids);
    void updateIsSelected(const std::vector<std::string>& ids);
    void updateUpgradeAni();
    void changeType(EMUpgradeHeroChange value) { type = value; }

    const SharedHero& Hero() const { return info; }

private:
    void onBtnClick();
    void onLongPress();

    Ref<Image> imgBg;
    Ref<Image> imgIcon;
    Ref<Text> txtName;
    Ref<Text> txtLevel;
    Ref<HeroStarRow> listStar;
    Ref<HeroBadges> badges;
    Ref<Node> selectNode;
    Ref<Node> selectImg;
    Ref<Text> txtSelectDesc;
    Ref<Node> upgradeAniNode;
    Ref<Text> txtUseStr;

    EMUpgradeHeroChange type = EMUpgradeHeroChange::changeHero;
    SharedHero info;
    Look look;
};

} // namespace kestrun
