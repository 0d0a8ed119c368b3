#include "fight/actors/IActorBase.h"

namespace kestrun {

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
    SetMaxHP(propertyResult.lHP);
}

} // namespace kestrun
