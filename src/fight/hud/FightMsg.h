#pragma once

#include "frame/ObjectPoolMgr.h"

namespace kestrun {

class WorldText;

/// One pooled floating number. It swells and drifts off, then shrinks and goes back to the pool. There may be hundreds,
/// so it keeps its own time instead of using tweens.
///
/// Attributes: `startScale`, `peakScale`, `endScale`, `swellTime`, `shrinkTime`, `drift` (units) and `driftTime`.
class FightMsg final : public Component {
public:
    void Bind(Binder& layout) override;
    /// Once it has shrunk it goes back to the pool as that kind, which is its own.
    void Show(int value, Vec2 position, ObjectPoolMgr::Kind kind);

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
    ObjectPoolMgr::Kind poolKind = 0;
};

} // namespace kestrun
