#pragma once

#include "levels/LevelId.h"
#include "tables/keys/L01009_award.h"
#include "tables/keys/L01009_level.h"
#include "tables/keys/L01009_levelDrop.h"
#include "tables/keys/L01009_lotNum.h"
#include "tables/keys/L01009_monster.h"

namespace kestrun {

// Every set's columns are a prefix of this set's, which has the optional last column `end`.
using awardType = L01009_awardType;
using levelType = L01009_levelType;
using levelDropType = L01009_levelDropType;
using lotNumType = L01009_lotNumType;
using monsterType = L01009_monsterType;

/// The loaded table "<levelSet>_<kind>". Throws if there is none.
const BaseTable& LevelSetTable(std::string_view levelSet, std::string_view kind);

/// Reaches the table of one kind in whichever level set a key belongs to. It holds no data, and its rows are read-only
/// views that are valid while the app runs. A set, row or column that is not there throws.
///
///     Tables::level().Int(levelId, levelType::needSta)
///     for (const auto& lot : Tables::lotNum().RowsOfLevel(levelId))
///
/// A key is a level id, or a monster key for the wave monsters.
template <class Column>
class LevelFacade {
public:
    using Row = TableRow<Column>;

    explicit LevelFacade(std::string_view kind) : kind(kind) {}

    /// The rows of all five levels of the key's set, in file order.
    std::vector<Row> GetDDataObj(std::string_view key) const { return RowsOf<Row>(TableOf(key)); }
    std::vector<Row> GetDDataObjByChapter(std::string_view levelSet) const {
        return RowsOf<Row>(LevelSetTable(levelSet, kind));
    }
    std::vector<Row> GetDDataObjByLevelId(std::string_view levelId) const { return GetDDataObj(levelId); }
    std::vector<Row> GetDDataObjByMonsterKey(std::string_view key) const { return GetDDataObj(key); }
    /// Only the rows of this level, in file order.
    std::vector<Row> RowsOfLevel(std::string_view levelId) const {
        std::vector<Row> rows = GetDDataObj(levelId);
        std::erase_if(rows, [&](const Row& row) { return row.Text(Column::levelId) != levelId; });
        return rows;
    }

    Row GetByKey(std::string_view key) const { return Row(TableOf(key), key); }
    const std::string& Text(std::string_view key, Column column) const { return GetByKey(key).Text(column); }
    int Int(std::string_view key, Column column) const { return GetByKey(key).Int(column); }
    float Float(std::string_view key, Column column) const { return GetByKey(key).Float(column); }
    auto Entries(std::string_view key, Column column) const { return GetByKey(key).Entries(column); }
    auto GetContentArr(std::string_view key, Column column, char separator) const {
        return GetByKey(key).GetContentArr(column, separator);
    }
    const std::string& GetByKeyAndType(std::string_view key, std::string_view column) const {
        return Text(key, ParseKey<Column>(column));
    }

private:
    const BaseTable& TableOf(std::string_view key) const {
        return LevelSetTable(LevelSetOf(key.substr(0, key.find('_'))), kind);
    }

    std::string_view kind;
};

namespace Tables {
LevelFacade<awardType> award();
LevelFacade<levelType> level();
LevelFacade<levelDropType> levelDrop();
LevelFacade<lotNumType> lotNum();
LevelFacade<monsterType> monster();
} // namespace Tables

} // namespace kestrun
