#pragma once

#include "skills/properties/BaseProperty.h"
#include "skills/properties/BattleAddMgr.h"

namespace kestrun {

/// One owner's base values and all its additions, with the formulas that make final values of them. An actor keeps its
/// own through every reuse. Reads are cheap enough for every hit.
class PropertyAddCommon {
public:
    using Layer = PropertyAddType::Layer;
    using Scope = PropertyAddType::Scope;

    /// Replaces the base values. The additions stay.
    void initPropertyDic(const BaseProperty& baseProperty);
    /// The base values, in the order of `PropertyId`.
    const std::array<float, propertyCount>& getProperDic() const { return propertyDic; }
    /// Hears of every addition that starts or ends.
    void SetListener(Callback<> listener);

    /// Takes the place of all that the source gave before, unless that is one of `PropertyAddType`'s own.
    void addProperty(std::string_view bdId, const PropertyAddition& addition, float time = permanentAddition);
    /// With the source of talents and hero effects.
    void addProperty(const PropertyAddition& addition, float time = permanentAddition) {
        addProperty(PropertyAddType::UnClearBdId, addition, time);
    }
    /// For a table's list, as in "p201,0,0,1,0.1;p203,0,0,0,50", all of which stays in force.
    void addProperty(std::string_view bdId, std::string_view properties);
    void clearPropertyAddByBdId(std::string_view bdId);

    /// One layer's addition. For the initial weapon, that for every skill is included.
    float getPropertyAddById(PropertyId id, Layer isBase, Scope isInit, bool isRate) const;
    float getPropertyAddById(PropertyId id, bool isBasic, bool isInitBd, bool isRate) const;
    /// The basic and the outer layer together.
    float getPropertyAddById(PropertyId id, bool isInitBd, bool isRate) const;
    /// What counts for the initial weapon alone.
    float getInitAdd(PropertyId id, Layer isBase, bool isRate) const;

    /// The base value under the basic layer.
    float getBaseProperty(PropertyId id, bool isInitBd, bool isCountAdd) const;
    /// The base value under both layers.
    float getProperty(PropertyId id, bool isInitBd, bool isCountAdd) const;
    /// Every final value, as the initial weapon sees it.
    BaseProperty GetPropertyResult() const;
    /// Applies the star layer to a property's field of a base record.
    void FoldStars(PropertyId id, BaseProperty& base) const;

private:
    static constexpr int layerCount = 3;
    static constexpr int scopeCount = 2;

    static int SlotOf(Layer layer, Scope scope) {
        return static_cast<int>(layer) * scopeCount + static_cast<int>(scope);
    }
    BattleAddMgr& Manager(Layer layer, Scope scope);
    float Held(PropertyId id, Layer layer, Scope scope, bool isRate) const;
    void ClearSource(std::string_view bdId);

    /// By layer and then scope. Made on first use, as most monsters never need one.
    std::array<std::unique_ptr<BattleAddMgr>, layerCount * scopeCount> addDic;
    std::array<float, propertyCount> propertyDic{};
    Callback<> OnBattlePropertyChange;
};

} // namespace kestrun
