#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class HeroConfigInfo;
class Image;

/// The sign of a force or a trait, on a disc in the hero's quality; the piece `ForceBadge`.
class ForceItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void updateItem(std::string_view id, int quality);

private:
    Ref<Image> imgBg;
    Ref<Image> imgIcon;
};

/// The corner of a portrait, which shows either the hero's force and trait or its own skill piece. It is the piece
/// `HeroCorner`.
class HeroBadges final : public Component {
public:
    void Bind(Binder& layout) override;
    void Show(const HeroConfigInfo& config, bool isShowForce);

private:
    Ref<Node> listForce;
    Ref<ForceItem> forceItem;
    Ref<Image> imgBdBg;
    Ref<Image> imgBD;
};

} // namespace kestrun
