#pragma once

#include "frame/save/SaveMgr.h"
#include "frame/time/GameTimeMgr.h"
#include "items/MaterialsMgr.h"
#include "items/RewardMgr.h"
#include "progression/ProgressionTest.h"
#include "tables/BaseTable.h"
#include "tables/keys/storeCfg.h"
#include "ui/framework/UIManager.h"

namespace kestrun {

/// The game with short cuts for buying and for waiting.
class ShopTest : public ProgressionTest {
protected:
    static std::int64_t Held(const std::string& id) { return MaterialsMgr::GetNum(id); }
    /// As after a payment.
    static void Grant(storeCfgKey goods) {
        RewardMgr::ObtainRewards(goods, ItemPlayType::Default, true);
        UIManager::CloseAllUI();
    }
    /// Lets the daily resets notice.
    void PassDays(int days) {
        MoveClock(days * day);
        GameTimeMgr::Instance().InvokeAll();
    }
    /// Gives one cell of a loaded table another text until the test ends.
    class CellChange {
    public:
        CellChange(std::string_view tableName, std::string_view key, std::string_view column, std::string text)
            : table(const_cast<BaseTable&>(LoadedTable(tableName))), original(Lines()) {
            const TableSchema& schema = table.Schema();
            table.Parse(Lines(schema.keys.Value(key), schema.columns.Value(column), text));
        }
        ~CellChange() { table.Parse(original); }
        CellChange(const CellChange&) = delete;
        CellChange& operator=(const CellChange&) = delete;

    private:
        std::string Lines(int changedRow = -1, int changedColumn = -1, std::string_view text = {}) const {
            std::string lines(TableSchema::headerLines, '\n');
            for (int row = 0; row < table.Count(); ++row) {
                std::vector<std::string> cells;
                for (int column = 0; column < table.Schema().columns.Count(); ++column)
                    cells.emplace_back(row == changedRow && column == changedColumn ? text : table.Text(row, column));
                lines += Join(cells, "\t") + "\n";
            }
            return lines;
        }

        BaseTable& table;
        std::string original;
    };

    /// How much more of a material the player holds after the action.
    static std::int64_t Gain(const std::string& id, const auto& action) {
        const std::int64_t before = Held(id);
        action();
        UIManager::CloseAllUI();
        return Held(id) - before;
    }
};

} // namespace kestrun
