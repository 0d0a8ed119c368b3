#pragma once

#include "fight/actors/BaseEntity.h"
#include "skills/properties/PropertyAddCommon.h"

namespace kestrun {

/// The numbers of an actor: its hit points and its properties. Whenever an addition starts or ends, the final values
/// and the maximum hit points follow, though only a hit can kill.
class IActorBase : public BaseEntity {
public:
    IActorBase();

    float Hp() const { return hp; }
    /// Stops at the maximum, but not at 0.
    void SetHp(float value);
    float MaxHP() const { return maxHp; }
    /// The hit points change by as much.
    void SetMaxHP(float value);
    /// Shows the hit points, on an actor that has a bar.
    virtual void UpdateHP() {}

    // As those of `PropertyAddCommon`.
    void addProperty(std::string_view bdId, const PropertyAddition& addition, float time = permanentAddition) {
        propertyAddCommon.addProperty(bdId, addition, time);
    }
    void addProperty(const PropertyAddition& addition, float time = permanentAddition) {
        propertyAddCommon.addProperty(addition, time);
    }
    void addProperty(std::string_view bdId, std::string_view properties) {
        propertyAddCommon.addProperty(bdId, properties);
    }
    float getPropertyAddById(PropertyId id, PropertyAddType::Layer isBase, PropertyAddType::Scope isInit,
                             bool isRate) const {
        return propertyAddCommon.getPropertyAddById(id, isBase, isInit, isRate);
    }
    float getPropertyAddById(PropertyId id, bool isBasic, bool isInitBd, bool isRate) const {
        return propertyAddCommon.getPropertyAddById(id, isBasic, isInitBd, isRate);
    }
    float getPropertyAddById(PropertyId id, bool isInitBd, bool isRate) const {
        return propertyAddCommon.getPropertyAddById(id, isInitBd, isRate);
    }
    float getBaseProperty(PropertyId id, bool isInitBd, bool isCountAdd) const {
        return propertyAddCommon.getBaseProperty(id, isInitBd, isCountAdd);
    }
    float getProperty(PropertyId id, bool isInitBd, bool isCountAdd) const {
        return propertyAddCommon.getProperty(id, isInitBd, isCountAdd);
    }

    /// Makes `baseProperty` count, under the additions that are already there, and fills the hit points.
    void ApplyBaseProperty();

    BaseProperty baseProperty;
    /// The final values.
    BaseProperty propertyResult;
    PropertyAddCommon propertyAddCommon;
    /// Additions outside the layers. The damage formula reads its fixed attack.
    BattleAddMgr battleAdd;

private:
    void GetPropertyResult();

    float hp = 0;
    float maxHp = 0;
};

} // namespace kestrun
