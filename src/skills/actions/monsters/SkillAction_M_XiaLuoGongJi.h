#pragma once

#include "skills/actions/SkillActionBase.h"

namespace kestrun {

/// `bulletNum` leaps onto the leader. In each the monster rises out of sight in `bulletGap` seconds, stays away until
/// `duration` is up, and drops onto its mark from `atkDistance` above. Only its usual touch hurts. `shotAgl` holds
/// whether the mark follows the leader, for how many seconds, and the mark's scale.
///
/// Effects: `effectPlayInfoEff` (the mark, whose node `SquareIn` fills it) and `effectPlayInfoComplete` (the landing).
class SkillAction_M_XiaLuoGongJi final : public SkillActionBase {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;

private:
    void Bind(Binder& asset) override { effectPlayInfoComplete.Bind(asset, "effectPlayInfoComplete"); }

    EffectMgr::EffectPlayInfo effectPlayInfoComplete;
};

} // namespace kestrun
