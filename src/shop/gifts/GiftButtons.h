#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Text;
enum class storeCfgKey;

/// Opens the seven-day deal.
class TehuiBtn final : public Component {
public:
    void Bind(Binder& layout) override;
};

/// Opens the newcomer packs. It shows if they are unlocked and not all sold, and decides that once, when it starts.
class XinShouBtn final : public Component {
public:
    void Bind(Binder& layout) override;
    void Refresh();

private:
    void WhenStarted() override { Refresh(); }
    void Onclick();
};

/// Opens the hero packs at the first that can be bought, and shows while they are unlocked and there is one.
class HeroGiftBtn final : public Component {
public:
    void Bind(Binder& layout) override;
    void Refresh();

private:
    void WhenCreated() override;
    void WhenStarted() override { Refresh(); }
    void OnClick();
};

/// Counts down the open days of the pack that its attribute `goods` names, and leads to the shop's gift page. It hides
/// if it starts on another day.
class SpHeroGiftBtn final : public Component {
public:
    void Bind(Binder& layout) override;

private:
    void WhenStarted() override;
    void WhenEnabled() override { StartRoutine(CountDown()); }
    Routine CountDown();
    void OnClick();

    storeCfgKey m_key{};
    Ref<Text> m_LifeTime;
};

} // namespace kestrun
