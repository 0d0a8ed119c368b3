#pragma once

#include "skills/actions/SkillActionBase.h"

namespace kestrun {

/// A blast that hits the leader within `harmRge` with the monster's own attack, through all defence.
///
/// Effects: `effectPlayInfo`.
class SkillAction_M_ZiBao final : public SkillActionBase {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;

private:
    void Bind(Binder& asset) override { effectPlayInfo.Bind(asset, "effectPlayInfo"); }

    EffectMgr::EffectPlayInfo effectPlayInfo;
};

} // namespace kestrun
