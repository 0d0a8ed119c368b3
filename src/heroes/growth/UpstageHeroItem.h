#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class HeroAnimItem;
class HeroConfigInfo;
class HeroStarRow;
struct HeroInfo;
struct TimerEvent;

/// The template of the flash that greets a new star, in the colour of a quality.
std::string StarUpEffectPath(int quality);

/// A hero's figure on a podium, over its stars; the piece `HeroPodium`.
class UpstageHeroItem final : public Component {
public:
    void Bind(Binder& layout) override;

    void updateRoleNode(const HeroConfigInfo& config);
    void playUpstageEffect();
    void Walk();
    /// Shows off for a moment, then walks again.
    void Cheer(Callback<> whenOver = {});

private:
    Ref<HeroAnimItem> roleNode;
    Ref<HeroStarRow> listStar;
    Ref<Node> effectNode;
    Ref<TimerEvent> _timer;
    std::string preHeroUrl;
};

/// A hero as it is and, unless it has its top star, as it would be with the next; the piece `StarUpPreview`.
class StarUpPreview final : public Component {
public:
    void Bind(Binder& layout) override;

    void updateHero(const HeroInfo& hero);
    void playUpstageEffect();

private:
    Ref<UpstageHeroItem> curHeroScript;
    Ref<UpstageHeroItem> nextHeroScript;
    Ref<Node> imgArrow;
};

} // namespace kestrun
