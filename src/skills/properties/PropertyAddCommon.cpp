/*
 * Turns base values into final ones by applying rate and fixed additions, layer after layer.
 * Additions go to one BattleAddMgr for each pair of layer and scope, and the read methods combine
 * what those hold with propertyDic at the moment of the call, so no final value is cached. The
 * Base layer works on the base value and NoBase on that result, while BaseBase enters a value only
 * through FoldStars.
 */
#include "skills/properties/PropertyAddCommon.h"

#include "engine/base/Strings.h"

namespace kestrun {
namespace {

/// Tables give speeds, and the outer fixed pick-up range, in hundredths of a unit.
constexpr float hundredthsPerUnit = 100;

} // namespace

void PropertyAddCommon::initPropertyDic(const BaseProperty& baseProperty) {
    for (int id = 0; id < propertyCount; ++id)
        propertyDic[id] = baseProperty.*BaseProperty::BaseField(static_cast<PropertyId>(id));
}

// Managers made later take the listener from OnBattlePropertyChange in `Manager`, so it has to be
// stored as well as handed out.
void PropertyAddCommon::SetListener(Callback<> listener) {
    OnBattlePropertyChange = std::move(listener);
    for (const auto& manager : addDic) {
        if (manager)
            manager->funChange = OnBattlePropertyChange;
    }
}

void PropertyAddCommon::addProperty(std::string_view bdId, const PropertyAddition& addition, float time) {
    ClearSource(bdId);
    Manager(addition.isBase, addition.isInit).addEffect(bdId, addition.propertyId, addition.type, addition.value, time);
}

// The source is cleared once, before the loop; clearing for each entry would leave only the last.
// The entries use the addEffect that tells nobody, so the listener hears once, when the list is
// complete.
void PropertyAddCommon::addProperty(std::string_view bdId, std::string_view properties) {
    ClearSource(bdId);
    for (const std::string& entry : Split(properties, ';')) {
        if (entry.empty())
            continue;
        const std::vector<std::string> fields = Split(entry, ',');
        const float value = ParseFloat(fields.at(4));
        if (const auto addition = PropertyAddition::Parse(fields[0], fields[1], fields[2], fields[3], value))
            Manager(addition->isBase, addition->isInit).addEffect(bdId, addition->propertyId, addition->type, value);
    }
    OnBattlePropertyChange();
}

void PropertyAddCommon::clearPropertyAddByBdId(std::string_view bdId) {
    for (const auto& manager : addDic) {
        if (manager)
            manager->removeEffectByBdId(bdId);
    }
}

// Clears the source in every layer and scope, not just where the new addition goes. The two exempt
// sources still lose an earlier addition to the same property in the same layer and scope, as
// BattleAddInfo keeps one entry per source.
void PropertyAddCommon::ClearSource(std::string_view bdId) {
    if (bdId != PropertyAddType::UnClearBdId && bdId != PropertyAddType::EffectBdId)
        clearPropertyAddByBdId(bdId);
}

BattleAddMgr& PropertyAddCommon::Manager(Layer layer, Scope scope) {
    auto& manager = addDic[SlotOf(layer, scope)];
    if (!manager) {
        manager = std::make_unique<BattleAddMgr>();
        manager->funChange = OnBattlePropertyChange;
    }
    return *manager;
}

// A manager not yet made counts as zero, so reading creates none.
float PropertyAddCommon::Held(PropertyId id, Layer layer, Scope scope, bool isRate) const {
    const auto& manager = addDic[SlotOf(layer, scope)];
    return !manager ? 0 : isRate ? manager->getRateAdd(id) : manager->getFixedAdd(id);
}

float PropertyAddCommon::getPropertyAddById(PropertyId id, Layer isBase, Scope isInit, bool isRate) const {
    const float forAll = Held(id, isBase, Scope::NoInitBd, isRate);
    return isInit == Scope::InitBd ? getInitAdd(id, isBase, isRate) + forAll : forAll;
}

float PropertyAddCommon::getPropertyAddById(PropertyId id, bool isBasic, bool isInitBd, bool isRate) const {
    return getPropertyAddById(id, isBasic ? Layer::Base : Layer::NoBase, isInitBd ? Scope::InitBd : Scope::NoInitBd,
                              isRate);
}

float PropertyAddCommon::getPropertyAddById(PropertyId id, bool isInitBd, bool isRate) const {
    return getPropertyAddById(id, true, isInitBd, isRate) + getPropertyAddById(id, false, isInitBd, isRate);
}

float PropertyAddCommon::getInitAdd(PropertyId id, Layer isBase, bool isRate) const {
    return Held(id, isBase, Scope::InitBd, isRate);
}

float PropertyAddCommon::getBaseProperty(PropertyId id, bool isInitBd, bool isCountAdd) const {
    const float base = propertyDic[static_cast<int>(id)];
    if (!isCountAdd)
        return base;
    // Base 100 with rate 0.1 and fixed 5 gives 100 * 1.1 + 5 = 115.
    return base * (1 + getPropertyAddById(id, true, isInitBd, true)) + getPropertyAddById(id, true, isInitBd, false);
}

float PropertyAddCommon::getProperty(PropertyId id, bool isInitBd, bool isCountAdd) const {
    const float base = getBaseProperty(id, isInitBd, isCountAdd);
    if (!isCountAdd)
        return base;
    const float fixed = getPropertyAddById(id, false, isInitBd, false);
    // Going on from 115, an outer rate of 0.2 and a fixed 10 give 115 * 1.2 + 10 = 148.
    return base * (1 + getPropertyAddById(id, false, isInitBd, true)) +
           (id == PropertyId::CollectRange ? fixed / hundredthsPerUnit : fixed);
}

BaseProperty PropertyAddCommon::GetPropertyResult() const {
    BaseProperty result;
    for (int index = 0; index < propertyCount; ++index) {
        const auto id = static_cast<PropertyId>(index);
        const auto field = id == PropertyId::Hp   ? &BaseProperty::lHP
                           : id == PropertyId::Cd ? &BaseProperty::fReduceCD
                                                  : BaseProperty::BaseField(id);
        result.*field = getProperty(id, true, true);
    }
    // Only this record has the speed in units; getProperty still gives it in hundredths, so 320
    // there is 3.2 here.
    result.fMoveSpeed /= hundredthsPerUnit;
    return result;
}

// Changes the record in place, so it must run once per record and property: with rate 0.1, 100
// becomes 110, and a second run would make it 121. propertyDic is not touched.
void PropertyAddCommon::FoldStars(PropertyId id, BaseProperty& base) const {
    float& value = base.*BaseProperty::BaseField(id);
    value = value * (1 + Held(id, Layer::BaseBase, Scope::NoInitBd, true)) +
            Held(id, Layer::BaseBase, Scope::NoInitBd, false);
}

} // namespace kestrun
