/*
 * Connects two separate numberings of properties, PropertyId and EMProperty, to the float fields
 * of one record by tables of member pointers. Changes by EMProperty go both to the field and to a
 * running total in dicProperty, after which AddProperty also brings lHP into line with the
 * maximum.
 */
#include "skills/properties/BaseProperty.h"

#include "engine/app/Log.h"

namespace kestrun {
namespace {

using Field = float BaseProperty::*;

// The order must match the values of PropertyId, because BaseField uses the id as the index.
// Moving an entry still compiles but redirects properties to the wrong fields.
constexpr std::array<Field, propertyCount> fieldsById{&BaseProperty::lAtk,
                                                      &BaseProperty::lDef,
                                                      &BaseProperty::lMaxHP,
                                                      &BaseProperty::HpRecover,
                                                      &BaseProperty::CritRate,
                                                      &BaseProperty::fMoveSpeed,
                                                      &BaseProperty::fCollectRange,
                                                      &BaseProperty::ExtraExp,
                                                      &BaseProperty::ExtraGold,
                                                      &BaseProperty::Duration,
                                                      &BaseProperty::fDamageRange,
                                                      &BaseProperty::fBulletSpeedAdd,
                                                      &BaseProperty::iBulletNumAdd,
                                                      &BaseProperty::iBulletPenetrateCount,
                                                      &BaseProperty::fReducePresentCD,
                                                      &BaseProperty::fRepel,
                                                      &BaseProperty::ExtraDamage};

// The order must match EMProperty, whose names often differ from the fields: RecordPresent has the
// value 2 and so reaches the third entry, HpRecover.
constexpr std::array<Field, static_cast<int>(BaseProperty::EMProperty::max)> fieldsByKind{
    &BaseProperty::lHP,
    &BaseProperty::lMaxHP,
    &BaseProperty::HpRecover,
    &BaseProperty::lDef,
    &BaseProperty::lAtk,
    &BaseProperty::CritRate,
    &BaseProperty::fMoveSpeed,
    &BaseProperty::fBulletSpeedAdd,
    &BaseProperty::iBulletNumAdd,
    &BaseProperty::iBulletPenetrateCount,
    &BaseProperty::fWeaponKeepTime,
    &BaseProperty::fAtkDistance,
    &BaseProperty::fCollectRange,
    &BaseProperty::ExtraGold,
    &BaseProperty::ExtraExp,
    &BaseProperty::fScale,
    &BaseProperty::fRepel,
    &BaseProperty::fReduceCD,
    &BaseProperty::ExtraDamage,
    &BaseProperty::fixedHarm,
    &BaseProperty::fDamageRange,
    &BaseProperty::fReducePresentCD,
    &BaseProperty::bdatkCft,
    &BaseProperty::bdbasAtk,
    &BaseProperty::Duration};

void Change(BaseProperty& record, BaseProperty::EMProperty property, float amount) {
    const int kind = static_cast<int>(property);
    // The total array has one slot more than the field table, so max itself is counted here, then
    // logged below without touching a field. A value past max makes at() throw.
    record.dicProperty.at(kind) += amount;
    if (property == BaseProperty::EMProperty::max)
        Log::Error("PlayerProperty:: 未处理:max");
    else
        record.*fieldsByKind[kind] += amount;
}

} // namespace

Field BaseProperty::BaseField(PropertyId id) {
    return fieldsById[static_cast<int>(id)];
}

void BaseProperty::AddProperty(EMProperty property, float v) {
    Change(*this, property, v);
    // The cap comes after the total is recorded: adding 50 to 80 of 100 hit points leaves lHP at
    // 100 but raises the total by 50. A higher maximum adds the same amount to lHP, so adding 20
    // to the maximum turns 80 of 100 into 100 of 120.
    if (property == EMProperty::HP)
        lHP = std::min(lHP, lMaxHP);
    else if (property == EMProperty::MaxHP)
        lHP += v;
}

void BaseProperty::ReduceProperty(EMProperty property, float v) {
    // Shares the running total with AddProperty, with the sign turned: adding 5 and then reducing
    // by 5 takes a total of 0 back to 0.
    Change(*this, property, -v);
}

} // namespace kestrun
