#include "fight/actors/IActorBase.h"

namespace kestrun {
namespace {

/// What is left to a living actor when a bonus ends that was worth more than all its hit points.
constexpr float lastHitPoint = 1;

} // namespace

IActorBase::IActorBase() {
    propertyAddCommon.SetListener({this, &IActorBase::GetPropertyResult});
}

void IActorBase::SetHp(float value) {
    hp = std::min(value, maxHp);
    UpdateHP();
}

void IActorBase::SetMaxHP(float value) {
    if (value == maxHp)
        return;
    hp = std::min(value, hp + (value - maxHp));
    maxHp = value;
    UpdateHP();
}

void IActorBase::ApplyBaseProperty() {
    propertyAddCommon.initPropertyDic(baseProperty);
    GetPropertyResult();
    SetHp(maxHp);
}

void IActorBase::GetPropertyResult() {
    propertyResult = propertyAddCommon.GetPropertyResult();
    const float before = hp;
    SetMaxHP(propertyResult.lHP);
    if (before > 0 && hp <= 0)
        SetHp(lastHitPoint);
}

} // namespace kestrun
