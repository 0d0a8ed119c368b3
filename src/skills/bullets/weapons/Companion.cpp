/*
 * Alternates a lasting weapon between work and rest. While it is not spent, IUpdate counts the
 * time down and calls Work; after that it hides the weapon once and schedules SkillCD, which
 * refills the time and calls Wake. Without `bFollow` a weapon never rests.
 */
#include "skills/bullets/weapons/Companion.h"

#include "engine/routines/Invocations.h"

namespace kestrun {

void Companion::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs&) {
    BeginFlight(info);
    fDuration = info->fDuration;
    bHideSkill = false;
    Upgrade(info);
}

void Companion::Upgrade(const ExeActionInfoPtr& info) {
    exeActionInfo = info;
    skillCombat = &info->Skill();
    ShowLook();
    InitEff();
}

void Companion::IUpdate(float dt) {
    if (!IsSpent()) {
        fDuration -= dt;
        // Runs even in the update that takes `fDuration` below 0; the rest begins with the next
        // one.
        Work(dt);
    } else if (!std::exchange(bHideSkill, true)) {
        ShowLook();
        Invocations::Invoke(exeActionInfo->fCD, {this, &Companion::SkillCD});
    }
}

int Companion::Form() const {
    // `xianLevel` gives 1, the level above it 2, and anything lower 0.
    return std::clamp(skillCombat->level - SkillCombat::xianLevel + 1, 0, formCount - 1);
}

void Companion::ShowLook() {
    for (int form = 0; form < formCount; ++form)
        looks[form]->SetActive(form == Form() && !IsSpent());
}

void Companion::SkillCD() {
    bHideSkill = false;
    // Refilled before ShowLook, which would otherwise still find the weapon spent and keep it
    // hidden.
    fDuration = exeActionInfo->fDuration;
    ShowLook();
    Wake();
}

} // namespace kestrun
