/*
 * Derives a hero's property values from the playerLv row for its quality and level.
 * getActorProperty copies a few of them and fills in others from the commonCfg table and the
 * hero's configuration. getPropertyAdd instead gathers the hero's effects as additions, folds the
 * star layer into the base values and sets up the result from that folded base.
 */
#include "skills/properties/ActorPropertyCommon.h"

#include "heroes/HeroInfo.h"
#include "heroes/config/HeroConfigInfo.h"
#include "tables/keys/commonCfg.h"
#include "tables/keys/playerLv.h"

#include <fmt/format.h>

namespace kestrun {
namespace {

constexpr float hundredths = 100;

auto LevelRow(int quality, int level) {
    // Quality 3 at level 12 reads the row A_3_12.
    return Tables::playerLv().GetByKey(fmt::format("A_{}_{}", quality, level));
}

} // namespace

// Fills base values only: lHP stays 0, and the cooldown goes to fReducePresentCD and not to
// fReduceCD.
BaseProperty ActorPropertyCommon::GetBaseProperty(int quality, int level) {
    const auto row = LevelRow(quality, level);
    BaseProperty record;
    record.lAtk = row.Float(playerLvType::atk);
    record.lDef = row.Float(playerLvType::def);
    record.lMaxHP = static_cast<float>(row.Long(playerLvType::hp));
    record.HpRecover = static_cast<float>(row.Int(playerLvType::hpBack));
    record.CritRate = row.Float(playerLvType::crit);
    record.fMoveSpeed = row.Float(playerLvType::moveSpeed);
    // The table counts this in hundredths, so 150 becomes 1.5; ExtraDamage below is scaled
    // likewise, while the move speed is kept as it stands.
    record.fCollectRange = row.Float(playerLvType::pickAdd) / hundredths;
    record.ExtraExp = row.Float(playerLvType::powerAdd);
    record.ExtraGold = row.Float(playerLvType::goldAdd);
    record.Duration = row.Float(playerLvType::duration);
    record.fDamageRange = row.Float(playerLvType::harmRge);
    record.fBulletSpeedAdd = row.Float(playerLvType::bulletSpeed);
    record.iBulletNumAdd = row.Float(playerLvType::bulletNum);
    record.iBulletPenetrateCount = row.Float(playerLvType::penetrateNum);
    record.fReducePresentCD = row.Float(playerLvType::cd);
    record.fRepel = row.Float(playerLvType::repel);
    record.ExtraDamage = row.Float(playerLvType::finalDmg) / hundredths;
    return record;
}

BaseProperty ActorPropertyCommon::getActorProperty(const HeroInfo& info) {
    const BaseProperty base = GetBaseProperty(info.quality, info.level);
    const auto common = Tables::commonCfg().GetByKey(commonCfgKey::A1);
    BaseProperty record;
    // Current and maximum hit points start equal.
    record.lHP = record.lMaxHP = base.lMaxHP;
    record.lDef = base.lDef;
    record.lAtk = base.lAtk;
    record.HpRecover = base.HpRecover;
    record.fMoveSpeed = base.fMoveSpeed;
    // The collect range and the repel come from the shared row, so they do not vary with quality
    // or level. Fields not set here, such as the critical rate, stay 0.
    record.fCollectRange = common.Float(commonCfgType::DCD) / hundredths;
    record.fScale = info.Config().imgScale;
    record.initialBd = info.Config().initialBd;
    record.fRepel = common.Float(commonCfgType::repel);
    return record;
}

PropertyAddCommon ActorPropertyCommon::getPropertyAdd(const HeroInfo& info) {
    PropertyAddCommon properties;
    // The effects have to be recorded before the loop, since FoldStars draws on the additions held
    // in properties.
    AddHeroEffects(info.Config(), properties);
    BaseProperty base = GetBaseProperty(info.quality, info.level);
    for (int id = 0; id < propertyCount; ++id)
        properties.FoldStars(static_cast<PropertyId>(id), base);
    // Must follow the loop, so that it receives the base with the stars of each property already
    // folded in.
    properties.initPropertyDic(base);
    return properties;
}

void ActorPropertyCommon::AddHeroEffects(const HeroConfigInfo& config, PropertyAddCommon& properties) {
    const auto add = [&](const panelEftBean& effect, std::string_view isBase, std::string_view isInit) {
        // An effect that Parse gives no addition for is passed over.
        if (const auto addition = PropertyAddition::Parse(effect.id, isBase, isInit, effect.type, effect.num))
            properties.addProperty(*addition);
    };
    for (const panelEftBean& effect : config.GetTotalPanelEfts(HeroEffectKind::property))
        add(effect, effect.isBasic, effect.isInitBd);
    // Star effects ignore their own flags and use these fixed ones, which keeps them in a layer
    // apart from the panel effects above.
    for (const panelEftBean& effect : config.GetTotalPanelEfts(HeroEffectKind::starExtra))
        add(effect, "2", "0");
}

} // namespace kestrun
