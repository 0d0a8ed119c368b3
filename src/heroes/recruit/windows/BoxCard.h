#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Animator;
class HeroConfigInfo;
class HeroStarRow;
class Image;
class Text;

/// The face of a drawn card. Each quality has its template, whose sparks fly when it turns active.
class BoxCard final : public Component {
public:
    static void Create(const HeroConfigInfo& hero, Node& parent);

    void Bind(Binder& layout) override;
    void SetInfo(const HeroConfigInfo& hero);

private:
    Ref<Image> m_HeroIcon;
    Ref<Text> m_heroName;
    Ref<HeroStarRow> listStar;
    Ref<Image> m_QualityBg;
    Ref<Image> qualitySign;
};

/// One of the ten places of a large draw: a card that is dealt face down and then turned; the piece `DealtCard`.
class TenBoxCard final : public Component {
public:
    void Bind(Binder& layout) override;

    /// The card flies in after `delay` seconds.
    void Deal(const HeroConfigInfo& hero, float delay);
    /// With the sound of its quality.
    void Flip();
    /// Does nothing once the face is up.
    void FlipAtOnce();

private:
    Routine FlyIn(float delay);

    Ref<Animator> animator;
    Ref<Node> face;
    int quality = 0;
    bool isfilp = false;
};

} // namespace kestrun
