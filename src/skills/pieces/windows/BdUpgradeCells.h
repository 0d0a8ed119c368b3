#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Slider;
class Text;
struct HeroInfo;

/// One number of a skill piece, and what it would become; the piece `PieceGrowthRow`.
class BdUpgradeDescItem final : public Component {
public:
    void Bind(Binder& layout) override;
    /// An empty text takes no room.
    void updateBdDescItem(std::string pre, std::string numDesc, std::string end, bool isHideArrow);

private:
    Ref<Text> txtName;
    Ref<Text> txtNum;
    Ref<Node> objArrow;
    Ref<Text> txtEndNum;
};

/// The level and the experience that a skill piece would have after a feed; the piece `PieceExperience`.
class BdExpBar final : public Component {
public:
    void Bind(Binder& layout) override;
    /// Gives the level shown.
    int Show(const HeroInfo& target, const std::vector<std::string>& fedIds);

private:
    Ref<Text> txtLevel;
    Ref<Slider> progressExp;
    Ref<Text> txtExp;
    Ref<Text> txtChosen;
};

} // namespace kestrun
