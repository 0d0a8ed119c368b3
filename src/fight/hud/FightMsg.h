#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class WorldText;

/// One pooled floating number. It swells and drifts off, then shrinks and goes back to the pool. There may be hundreds,
/// so it keeps its own time instead of using tweens.
///
/// Attributes: `startScale`, `peakScale`, `endScale`, `swellTime`, `shrinkTime`, `drift` (units) and `driftTime`.
class FightMsg final : public Component {
public:
    void Bind(Binder& layout) override;
    void Show(int value, Vec2 position);

private:
    void EachFrame() override;
    void FlyPath();
    float ShrinkStart() const { return std::max(swellTime, driftTime); }

    Ref<WorldText> txtWhite;
    float startScale = 1;
    float peakScale = 1;
    float endScale = 1;
    float swellTime = 0.1f;
    float shrinkTime = 0.1f;
    float driftTime = 0.1f;
    Vec2 drift;
    float age = 0;
};

} // namespace kestrun
