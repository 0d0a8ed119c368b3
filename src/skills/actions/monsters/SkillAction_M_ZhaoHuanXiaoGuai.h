#pragma once

#include "skills/actions/SkillActionBase.h"

#include <optional>

namespace kestrun {

/// Marks `bulletNum` spots and, a moment later, calls a monster to each that is free. `shotAgl` holds the placement and
/// the key of the wave monster to call.
class SkillAction_M_ZhaoHuanXiaoGuai final : public SkillActionBase {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;

private:
    enum class Placement { Ahead, Ring, Around };

    /// From the caster; nothing for an unknown placement.
    std::optional<Vec2> OffsetOf(int index, Placement placement, Vec2 forward) const;
};

} // namespace kestrun
