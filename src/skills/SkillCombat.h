#pragma once

#include "skills/buffs/SkillPoolFun.h"
#include "skills/properties/PropertyId.h"

#include <array>
#include <bitset>
#include <string>
#include <vector>

namespace kestrun {

/// One of a skill's two on-hit effects, parsed.
struct TouchSlot {
    /// What sets the effect off. Only `Damage` runs it on the target; the others run it on the caster.
    enum class Trigger { Never, Kill, AnyTouch, ReturnToCaster, Damage };

    Trigger trigger = Trigger::Never;
    EffectCall effect;
};

/// One skill at one level: a weapon, a support piece, a monster's skill, or what growth adds to one of them.
/// `SkillTable` owns the records and never changes them, so a pointer to one is good while the app runs. A field that
/// the record's table has no column for is zero or empty.
struct SkillCombat {
    /// Values of `skillType`.
    enum Type { Penetrating = 1, Retargeting = 3, Reflecting = 4 };
    /// The levels of a weapon's two evolved forms.
    static constexpr int lastPlainLevel = 4;
    static constexpr int xianLevel = 5;
    static constexpr int moLevel = 6;

    bool IsCastOnce() const { return attackPlayer == "1"; }
    bool IsCastAtDeath() const { return attackPlayer == "2"; }
    /// The fields of `shotAgl`, whose meaning is the action's.
    std::vector<std::string> Parameters() const;

    std::string skillId;
    /// A text id, like `des`.
    std::string name;
    int skillType = 0;
    int effectId = 0;
    int level = 0;
    int quality = 0;
    float basAtk = 0;
    float atkCft = 0;
    std::string shotType;
    std::string shotAgl;
    /// Seconds between the bullets of one shot.
    float bulletGap = 0;
    float atkDistance = 0;
    int atkNum = 0;
    int atkTarget = 0;
    /// The resource path of the skill's action.
    std::string bulletEft;
    int penetrateNum = 0;
    int bulletNum = 0;
    float bulletSpeed = 0;
    float perDef = 0;
    float perHp = 0;
    float hpBack = 0;
    /// The cool-down, in seconds.
    float shotGap = 0;
    float duration = 0;
    float harmRge = 0;
    float repel = 0;
    float crit = 0;
    std::string criteft;
    float cd = 0;
    float pickAdd = 0;
    float goldAdd = 0;
    float powerAdd = 0;
    std::string imgUrl;
    float imgScale = 0;

    // The two on-hit effects: trigger, chance, effect id, value and seconds.
    std::string touchType1;
    std::string touchPro1;
    std::string touchEft1;
    std::string eftValue1;
    std::string eftTime1;
    std::string touchType2;
    std::string touchPro2;
    std::string touchEft2;
    std::string eftValue2;
    std::string eftTime2;

    float perHarm = 0;
    /// The share of its cool-down that a monster skips once it has been stuck for `stayTime` seconds.
    float perCD = 0;
    std::string attackPlayer;
    std::string des;
    float effInterval1 = 0;
    float effInterval2 = 0;
    float moveSpeed = 0;
    float stayTime = 0;
    /// A support piece's property additions.
    std::string effects;
    float finalDmg = 0;
    /// The property additions that reach the skill: "1" all, "-1" none, or else those whose ids it contains.
    std::string buffId;

    // Worked out from the above, so that a hit reads no text.
    std::array<TouchSlot, 2> touchSlots;
    /// By `PropertyId`.
    std::bitset<propertyCount> acceptedProperties;
    /// The growth record of the same id and level, if there is one.
    const SkillCombat* growth = nullptr;
    /// Whether `harmRge` is a scale, as it is for a weapon that fills the cell.
    bool isScaled = false;
};

} // namespace kestrun
