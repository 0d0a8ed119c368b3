#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Mask;

/// A bar in the world, which empties as the mask `traMask` slides off it to the left. It starts full.
class MaskedBar : public Component {
public:
    /// From 0 to 1.
    float Amount() const { return amount; }

protected:
    void SetFill(float fill);

private:
    void BindBase(Binder& layout) final;

    Ref<Mask> traMask;
    float amount = 1;
};

/// A bare bar, for the charge of a skill.
class SkillSlider final : public MaskedBar {
public:
    void UpdateValue(float fill) { SetFill(fill); }
};

} // namespace kestrun
