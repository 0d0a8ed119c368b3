#pragma once

#include "skills/actions/SkillActionBase.h"

namespace kestrun {

/// A charge: the monster holds still for `bulletGap` seconds while a lane shows its aim, then dashes `atkDistance` in
/// `shotAgl` seconds. Only its usual touch hurts.
///
/// Effects: `effectPlayInfo` (the lane).
class SkillAction_M_ChongZhuang final : public SkillActionBase {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;

private:
    void Bind(Binder& asset) override { effectPlayInfo.Bind(asset, "effectPlayInfo"); }

    EffectMgr::EffectPlayInfo effectPlayInfo;
};

} // namespace kestrun
