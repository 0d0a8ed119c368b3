#pragma once

#include "skills/properties/PropertyId.h"

#include <array>

namespace kestrun {

/// An actor's property values: either the base values from the tables, or the final ones with every addition counted.
struct BaseProperty {
    enum class EMProperty {
        HP,
        MaxHP,
        RecordPresent,
        Def,
        Atk,
        Critical,
        MoveSpeed,
        BulletSpeedAdd,
        BulletNumAdd,
        BulletPenetrateCount,
        WeaponKeepTime,
        AtkRange,
        CollectRange,
        CoinPresent,
        FightExpPresent,
        Scale,
        Repel,
        ReduceCD,
        perHarm,
        fixedHarm,
        DamageRange,
        perReduceCD,
        bdatkCft,
        bdbasAtk,
        wpktPresent,
        max
    };

    /// The field that holds a property's base value.
    static float BaseProperty::*BaseField(PropertyId id);

    /// `HP` stops at `lMaxHP`, and `MaxHP` raises `lHP` too.
    void AddProperty(EMProperty property, float v);
    void ReduceProperty(EMProperty property, float v);

    /// Among final values, the maximum hit points.
    float lHP = 0;
    float lMaxHP = 0;
    /// Hit points a second.
    float HpRecover = 0;
    float lDef = 0;
    float lAtk = 0;
    float CritRate = 0;
    /// As a base value in hundredths of a unit a second, as a final value in units.
    float fMoveSpeed = 0;
    float fBulletSpeedAdd = 0;
    float iBulletNumAdd = 0;
    float iBulletPenetrateCount = 0;
    float fWeaponKeepTime = 0;
    float fAtkDistance = 0;
    float fDamageRange = 0;
    float ExtraDamage = 0;
    float fixedHarm = 0;
    float fCollectRange = 0;
    float ExtraGold = 0;
    float ExtraExp = 0;
    float fScale = 0;
    float fRepel = 0;
    /// The final value of `Cd`.
    float fReduceCD = 0;
    /// The base value of `Cd`.
    float fReducePresentCD = 0;
    float bdatkCft = 0;
    float bdbasAtk = 0;
    float Duration = 0;
    /// The hero's initial weapon.
    std::string initialBd;
    /// By `EMProperty`, the running totals of `AddProperty` and `ReduceProperty`.
    std::array<float, static_cast<int>(EMProperty::max) + 1> dicProperty{};
};

} // namespace kestrun
