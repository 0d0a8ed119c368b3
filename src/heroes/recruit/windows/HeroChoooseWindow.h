#pragma once

#include "heroes/recruit/windows/HeroChoiceWindow.h"

namespace kestrun {

/// Lets the player pick a hero kind as a reward. It only reports the choice; the opener grants the hero.
class HeroChoooseWindow final : public HeroChoiceWindow {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    void OnClose() override;

    /// Without `all`, only kinds that the player has owned can be picked.
    void SetInfo(int targetQuality, bool all) { ShowKinds(targetQuality, all); }

    /// Runs after the window has closed.
    Callback<const HeroInfo&> OkClick;

private:
    void OnChosen(const SharedHero& hero) override;

    Ref<Node> currencyBar;
};

} // namespace kestrun
