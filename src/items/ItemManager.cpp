/*
 * Holds the materials in one map, which Init loads from the save and every change writes back
 * whole. Init must therefore come first: a change made before it would save a map without the
 * earlier records. The checks of several materials pass each entry to the check of a single one
 * and stop at the first that fails.
 */
#include "items/ItemManager.h"

#include "engine/app/Log.h"
#include "frame/save/SaveMgr.h"
#include "items/MaterialsMgr.h"
#include "tables/keys/materials.h"

#include <algorithm>

namespace kestrun {
namespace {

constexpr std::string_view itemsKey = "items";

} // namespace

REGISTER_CLASS(ItemManager);

void ItemManager::Init() {
    itemMap = SaveMgr::GetMap<std::string, ItemBean>(itemsKey);
}

void ItemManager::save() const {
    SaveMgr::SetMap(itemsKey, itemMap);
}

// For a material that already has a record only the count grows; its type and time fields stay as
// first stored, and the ones passed here are ignored.
void ItemManager::addItem(const std::string& id, std::int64_t num, float startTime, float endTime, int isForever) {
    if (ItemBean* item = itemMap.Find(id))
        item->num += num;
    else
        itemMap.Add(id,
                    {id, num, Tables::materials().Int(id, materialsType::materialType), startTime, endTime, isForever});
    save();
}

// A record spent down to 0 stays in the map. With isSave false the change lives in memory until
// the next save, which writes it along with the rest.
bool ItemManager::consumeItem(const std::string& id, std::int64_t num, bool isSave) {
    ItemBean* item = itemMap.Find(id);
    if (!item || item->num < num) {
        Log::Info("{} {}", item ? "道具不足" : "无可消耗的道具", id);
        return false;
    }
    item->num -= num;
    if (isSave)
        save();
    return true;
}

void ItemManager::Clear() {
    itemMap.Clear();
    save();
}

std::int64_t ItemManager::getItemNum(const std::string& id) const {
    const ItemBean* item = getItemById(id);
    return item ? item->num : 0;
}

bool ItemManager::checkIsEnough(const std::string& id, std::int64_t num, bool isShowJump) const {
    const auto key = ParseKey<materialsKey>(id);
    const ItemBean* item = getItemById(id);
    if (item && num <= item->num)
        return true;
    if (isShowJump)
        MaterialsMgr::ShowNotenoughTipsWindow(key);
    return false;
}

bool ItemManager::checkIsEnough(std::string_view materialList, bool isShowJump) const {
    // Entries are not summed: with 5 held, a list that names the same material twice with 3 each
    // passes.
    return std::ranges::all_of(ParseLongMaterialList(materialList),
                               [&](const auto& cost) { return checkIsEnough(cost.first, cost.second, isShowJump); });
}

bool ItemManager::checkIsEnough(const MaterialCounts& counts, bool isShowJump) const {
    return std::ranges::all_of(counts,
                               [&](const auto& cost) { return checkIsEnough(cost.first, cost.second, isShowJump); });
}

} // namespace kestrun
