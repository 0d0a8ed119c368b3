/*
 * Lists a hero's computed base values, one row each with icon, name and number. The table
 * `propertyLines` decides which values appear, in what order and with what signs, and
 * `SetHeroProperty` walks it, reading each value through a member pointer. A further row needs
 * only a further entry there.
 */
#include "heroes/cells/HeroPropertyPanel.h"

#include "engine/base/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/config/PanelEffect.h"
#include "skills/properties/ActorPropertyCommon.h"

namespace kestrun {

REGISTER_CLASS(HeroPropertyPanel);

namespace {

struct PropertyLine {
    /// Gives the icon and the name.
    PropertyId id;
    // Names a field without an object to read it from. Only float fields fit, so counts such as
    // `iBulletNumAdd` have to be floats too.
    float BaseProperty::*value;
    // Fixed text around the number, whatever its value. A `CritRate` of 5 is framed as "+5%" and
    // an `iBulletNumAdd` of 2 as "+2", while entries that leave both out show the bare number.
    const char* before = "";
    const char* after = "";
};

constexpr PropertyLine propertyLines[] = {
    {PropertyId::Hp, &BaseProperty::lMaxHP},
    {PropertyId::Atk, &BaseProperty::lAtk},
    {PropertyId::Defense, &BaseProperty::lDef},
    {PropertyId::HpRecover, &BaseProperty::HpRecover},
    {PropertyId::MoveSpeed, &BaseProperty::fMoveSpeed},
    {PropertyId::CritRate, &BaseProperty::CritRate, "+", "%"},
    {PropertyId::BulletSpeed, &BaseProperty::fBulletSpeedAdd, "+", "%"},
    {PropertyId::Duration, &BaseProperty::fWeaponKeepTime, "+", "%"},
    {PropertyId::Repel, &BaseProperty::fRepel, "+", "%"},
    {PropertyId::DamageRange, &BaseProperty::fAtkDistance, "+", "%"},
    {PropertyId::Cd, &BaseProperty::fReducePresentCD, "+", "%"},
    {PropertyId::CollectRange, &BaseProperty::fCollectRange, "+", "%"},
    {PropertyId::ExtraGold, &BaseProperty::ExtraGold, "+", "%"},
    {PropertyId::ExtraExp, &BaseProperty::ExtraExp, "+", "%"},
    {PropertyId::BulletNum, &BaseProperty::iBulletNumAdd, "+"},
    {PropertyId::Penetrate, &BaseProperty::iBulletPenetrateCount, "+"},
};

} // namespace

void HeroPropertyPanel::Bind(Binder& layout) {
    layout.Field("line", line);
}

void HeroPropertyPanel::SetHeroProperty(const HeroInfo& data) {
    // Worked out once for all rows, from the hero as it is now; after a change to the hero the
    // panel must be set again.
    const BaseProperty values = ActorPropertyCommon::getActorProperty(data);
    FillCells(line, propertyLines, [&](Node& cell, const PropertyLine& property) {
        // One text serves as the key of both the icon and the name, so a new property needs an
        // entry for each under the same id.
        const std::string id = PropertyIdText(property.id);
        cell.At("icon").Get<Image>().SetPicture(EffectIconPath(id));
        cell.At("name").Get<Text>().SetNamedText("@property." + id);
        cell.At("value").Get<Text>().SetText(property.before + FormatFloat(values.*property.value) + property.after);
    });
}

} // namespace kestrun
