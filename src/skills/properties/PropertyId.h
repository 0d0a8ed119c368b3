#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrun {

/// The properties that talents, growth, skill pieces and buffs can raise. Tables write them "p201" to "p217".
enum class PropertyId {
    Atk,
    Defense,
    Hp,
    HpRecover,
    CritRate,
    MoveSpeed,
    CollectRange,
    ExtraExp,
    ExtraGold,
    Duration,
    DamageRange,
    BulletSpeed,
    BulletNum,
    Penetrate,
    Cd,
    Repel,
    ExtraDamage
};
inline constexpr int propertyCount = static_cast<int>(PropertyId::ExtraDamage) + 1;

/// "p201" for `Atk`.
std::string PropertyIdText(PropertyId id);
std::optional<PropertyId> TryParsePropertyId(std::string_view text);

/// Where an addition counts. The tables write a layer and a scope as their numbers.
struct PropertyAddType {
    enum class Layer {
        /// On top of everything else.
        NoBase,
        /// On the base value, first.
        Base,
        /// Star effects, which whoever builds a hero folds into its base values.
        BaseBase
    };
    enum class Scope {
        /// Every skill.
        NoInitBd,
        /// The hero's initial weapon only.
        InitBd
    };
    using enum Layer;
    using enum Scope;

    /// The source of talents and hero effects. A new addition leaves its other additions in force.
    static constexpr std::string_view UnClearBdId = "-1";
    /// The source of the effect ids. It is never cleared either, and keeps them from replacing a talent.
    static constexpr std::string_view EffectBdId = "effect";
};

enum class BattleAddInfoType {
    /// Added after scaling.
    Fixed,
    /// A fraction: 0.1 scales by 1.1.
    Rate
};

/// One change to one property.
struct PropertyAddition {
    /// From the fields of a table entry. Gives nothing for an id that names no property.
    static std::optional<PropertyAddition> Parse(std::string_view propertyId, std::string_view isBase,
                                                 std::string_view isInit, std::string_view type, float value);

    PropertyId propertyId = PropertyId::Atk;
    PropertyAddType::Layer isBase = PropertyAddType::NoBase;
    PropertyAddType::Scope isInit = PropertyAddType::NoInitBd;
    BattleAddInfoType type = BattleAddInfoType::Fixed;
    float value = 0;
};

/// The time of an addition that never ends by itself.
inline constexpr float permanentAddition = -1;

} // namespace kestrun
