/*
 * Turns the rows of five tables into records and indexes them by id and level, by kind and, for
 * weapons and support pieces, by handbook index. The records live in one deque and the indexes
 * hold plain pointers into it; appending to a deque does not move its elements, so those pointers
 * stay good while the table lives. The readers build on one another, from the columns that all
 * share to those of castable skills. `File` then links a finished record to its growth, stores it
 * and enters it in the indexes.
 */
#include "skills/SkillTable.h"

#include "tables/keys/SupBdCombat.h"
#include "tables/keys/bdChange.h"
#include "tables/keys/bdCombat.h"
#include "tables/keys/bdGrow.h"
#include "tables/keys/monsterSkill.h"

#include <fmt/format.h>

namespace kestrun {
namespace {

/// The columns that all four tables have.
template <class Column>
SkillCombat ReadCommon(const TableRow<Column>& row) {
    // The column names are resolved in each table's own key type, so a table that lacks one of
    // them does not compile.
    SkillCombat record;
    record.skillId = row.Text(Column::skillId);
    record.name = row.Text(Column::name);
    record.level = row.IntOr(Column::level, 0);
    record.penetrateNum = row.IntOr(Column::penetrateNum, 0);
    record.bulletNum = row.IntOr(Column::bulletNum, 0);
    record.bulletSpeed = row.FloatOr(Column::bulletSpeed, 0);
    record.duration = row.FloatOr(Column::duration, 0);
    record.harmRge = row.FloatOr(Column::harmRge, 0);
    record.repel = row.FloatOr(Column::repel, 0);
    record.crit = row.FloatOr(Column::crit, 0);
    record.cd = row.FloatOr(Column::cd, 0);
    record.pickAdd = row.FloatOr(Column::pickAdd, 0);
    record.goldAdd = row.FloatOr(Column::goldAdd, 0);
    record.powerAdd = row.FloatOr(Column::powerAdd, 0);
    record.imgUrl = row.Text(Column::imgUrl);
    record.finalDmg = row.FloatOr(Column::finalDmg, 0);
    return record;
}

/// Adds what weapons, growth and monsters' skills share, short of `bulletGap`, whose form differs.
template <class Column>
SkillCombat ReadShot(const TableRow<Column>& row) {
    SkillCombat record = ReadCommon(row);
    record.skillType = row.IntOr(Column::skillType, 0);
    record.effectId = row.IntOr(Column::effectId, 0);
    record.basAtk = static_cast<float>(row.IntOr(Column::basAtk, 0));
    record.atkCft = row.FloatOr(Column::atkCft, 0);
    record.shotType = row.Text(Column::shotType);
    record.shotAgl = row.Text(Column::shotAgl);
    record.atkDistance = row.FloatOr(Column::atkDistance, 0);
    record.atkNum = row.IntOr(Column::atkNum, 0);
    record.atkTarget = row.IntOr(Column::atkTarget, 0);
    record.bulletEft = row.Text(Column::bulletEft);
    record.shotGap = row.FloatOr(Column::shotGap, 0);
    record.criteft = row.Text(Column::criteft);
    // Falls back to 1, the neutral value of a scale, where the other numbers fall back to 0.
    record.imgScale = row.FloatOr(Column::imgScale, 1);
    record.touchType1 = row.Text(Column::touchType1);
    record.touchPro1 = row.Text(Column::touchPro1);
    record.touchEft1 = row.Text(Column::touchEft1);
    record.touchType2 = row.Text(Column::touchType2);
    record.touchPro2 = row.Text(Column::touchPro2);
    record.touchEft2 = row.Text(Column::touchEft2);
    return record;
}

// Compares the whole cell, so an empty text, an unlisted number or a list of several numbers gives
// `Never`.
TouchSlot::Trigger ReadTrigger(const std::string& touchType) {
    using enum TouchSlot::Trigger;
    if (touchType == "1")
        return Kill;
    if (touchType == "2" || touchType == "4")
        return AnyTouch;
    if (touchType == "3")
        return ReturnToCaster;
    return touchType == "5" || touchType == "6" || touchType == "7" || touchType == "8" ? Damage : Never;
}

std::bitset<propertyCount> ReadAcceptedProperties(const std::string& buffId) {
    std::bitset<propertyCount> accepted;
    // A cell that is exactly "1" accepts every property; otherwise each property needs its own
    // text in the cell.
    for (int id = 0; id < propertyCount; ++id)
        accepted[id] = buffId == "1" || Contains(buffId, PropertyIdText(static_cast<PropertyId>(id)));
    return accepted;
}

/// Adds what weapons and monsters' skills share.
template <class Column>
SkillCombat ReadCastable(const TableRow<Column>& row) {
    SkillCombat record = ReadShot(row);
    record.bulletGap = row.FloatOr(Column::bulletGap, 0);
    record.eftValue1 = row.Text(Column::eftValue1);
    record.eftTime1 = row.Text(Column::eftTime1);
    record.effInterval1 = row.FloatOr(Column::effInterval1, 0);
    record.eftValue2 = row.Text(Column::eftValue2);
    record.eftTime2 = row.Text(Column::eftTime2);
    record.effInterval2 = row.FloatOr(Column::effInterval2, 0);
    record.attackPlayer = row.Text(Column::attackPlayer);
    record.des = row.Text(Column::des);
    // Built last, because the slots copy the touch and effect fields that were read above. Each
    // slot pairs a trigger with the effect of the same number.
    record.touchSlots = {
        TouchSlot{ReadTrigger(record.touchType1),
                  {record.touchEft1, record.touchPro1, record.eftValue1, record.eftTime1, record.effInterval1}},
        TouchSlot{ReadTrigger(record.touchType2),
                  {record.touchEft2, record.touchPro2, record.eftValue2, record.eftTime2, record.effInterval2}}};
    return record;
}

} // namespace

const SkillCombat* SkillIndex::Find(const std::string& skillId, int level) const {
    const Levels* levels = byId.Find(skillId);
    // An unknown id and an unknown level of a known id both give null.
    return levels && levels->contains(level) ? levels->at(level) : nullptr;
}

const SkillCombat& SkillIndex::At(const std::string& skillId, int level) const {
    if (const SkillCombat* record = Find(skillId, level))
        return *record;
    throw std::out_of_range(fmt::format("there is no skill \"{}\" of level {}", skillId, level));
}

const SkillIndex::Levels& SkillIndex::At(const std::string& skillId) const {
    if (const Levels* levels = byId.Find(skillId))
        return *levels;
    throw std::out_of_range(fmt::format("there is no skill \"{}\"", skillId));
}

void SkillIndex::Add(const SkillCombat& record) {
    // The first record of an id creates its map of levels. `emplace` leaves an existing level
    // untouched and reports it, which is what the throw rests on. Only the address is kept, so the
    // record must neither move nor die before the index.
    if (!byId[record.skillId].emplace(record.level, &record).second)
        throw std::invalid_argument(fmt::format("the skill \"{}\" has level {} twice", record.skillId, record.level));
}

void SkillTable::Init() {
    // Growth comes first, so that the other records can point to it.
    LoadGrowth();
    // Weapons go before support pieces, so a weapon keeps a handbook index that both use. A second
    // run of `Init` would throw at the first growth row, as its level is already there.
    LoadWeapons();
    LoadSupBd();
    LoadMonster();
    loadUnlockConfig();
}

const SkillCombat& SkillTable::File(SkillCombat record, SkillIndex& kind) {
    // Must happen before the move below empties `record`. Growth is matched on both id and level,
    // so a weapon of level 3 gets the growth of level 3, and null if there is none.
    record.growth = dicSkillIDOut.Find(record.skillId, record.level);
    const SkillCombat& stored = records.emplace_back(std::move(record));
    kind.Add(stored);
    // Weapons, support pieces and monsters' skills share this index, so the same id and level in
    // two of these kinds throws, even though each kind's own index would take it.
    dicAllSkillIn.Add(stored);
    return stored;
}

void SkillTable::LoadGrowth() {
    for (const auto& row : Tables::bdGrow().Rows()) {
        // Growth bypasses `File`: it has no growth of its own, and in `dicAllSkillIn` it would
        // clash with the skill of the same id and level. The reference lets the remaining fields
        // be filled in place.
        SkillCombat& record = records.emplace_back(ReadShot(row));
        record.quality = row.IntOr(bdGrowType::quality, 0);
        record.bulletGap = static_cast<float>(row.IntOr(bdGrowType::bulletGap, 0));
        dicSkillIDOut.Add(record);
    }
}

void SkillTable::LoadWeapons() {
    for (const auto& row : Tables::bdCombat().Rows()) {
        SkillCombat record = ReadCastable(row);
        record.buffId = row.Text(bdCombatType::buffId);
        record.acceptedProperties = ReadAcceptedProperties(record.buffId);
        // Looks at the cell's text, because `harmRge` alone cannot tell a blank cell from a
        // written 0. Blank means that `GetSkillScale` gives 1; a written 0 is still scaled by
        // growth and additions.
        record.isScaled = !row.Text(bdCombatType::harmRge).empty();
        // The handbook takes the stored record that `File` returns, since the local one has been
        // moved from.
        FileInHandbook(row.Text(bdCombatType::index), File(std::move(record), dicSkillIDIn));
    }
}

void SkillTable::LoadSupBd() {
    using Column = SupBdCombatType;
    for (const auto& row : Tables::SupBdCombat().Rows()) {
        SkillCombat record = ReadCommon(row);
        // Replaces the level from `ReadCommon`, this time without a fallback value.
        record.level = row.Int(Column::level);
        record.perDef = row.FloatOr(Column::perDef, 0);
        record.perHp = row.FloatOr(Column::perHp, 0);
        record.hpBack = row.FloatOr(Column::hpBack, 0);
        record.perHarm = row.FloatOr(Column::perHarm, 0);
        record.perCD = row.FloatOr(Column::preCD, 0);
        record.moveSpeed = row.FloatOr(Column::moveSpeed, 0);
        record.des = row.Text(Column::des);
        record.effects = row.Text(Column::effects);
        FileInHandbook(row.Text(Column::index), File(std::move(record), dicBuffIn));
    }
}

void SkillTable::LoadMonster() {
    for (const auto& row : Tables::monsterSkill().Rows()) {
        SkillCombat record = ReadCastable(row);
        record.perCD = row.FloatOr(monsterSkillType::preCD, 0);
        record.stayTime = row.FloatOr(monsterSkillType::stayTime, 0);
        // Monsters' skills do not enter the handbook, and their accepted properties are not read
        // from the table.
        File(std::move(record), dicMonsterSkill);
    }
}

void SkillTable::FileInHandbook(const std::string& index, const SkillCombat& record) {
    // The first row with an index wins: if the rows of levels 1 to 5 share one, the handbook shows
    // the row that was read first.
    if (!dicOut.Contains(index))
        dicOut.Add(index, &record);
}

void SkillTable::loadUnlockConfig() {
    // A weapon's first row creates its list and later ones append to it, so a weapon without a row
    // has no entry at all.
    for (const auto& row : Tables::bdChange().Rows())
        dicBdUnlock[row.Text(bdChangeType::bdId)].push_back(
            {row.Text(bdChangeType::unlock), row.Flag(bdChangeType::isOff), row.Int(bdChangeType::bdLv)});
}

} // namespace kestrun
