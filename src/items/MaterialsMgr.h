#pragma once

#include "items/MaterialNumModel.h"

#include <cstdint>

namespace kestrun {

/// Reads, checks, adds and spends materials. A material list is a text such as "matCoin,100;mtl006,5".
class MaterialsMgr {
public:
    MaterialsMgr() = delete;

    /// Hero cards and task points are not kept in the store, and read as 0.
    static std::int64_t GetNum(materialsKey key);
    static std::int64_t GetNum(const std::string& id);

    // Adding sends no event and swaps nothing; rewards go through `RewardMgr`. A hero card becomes heroes.
    static void AddNum(materialsKey key, int add);
    static void AddNum(const MaterialNumModel& amount) { AddNum(amount.Key, amount.TotalNum()); }
    static void AddNum(std::string_view materialList);

    // A spend sends `MaterialChange` and counts for the tasks. One of more than is held does nothing at all.
    static void DelNum(const std::string& id, std::int64_t num);
    static void DelNum(materialsKey key, int num);
    /// Stops at the first shortage; what was spent before it stays spent.
    static void DelNum(std::string_view materialList);
    /// The same, but a shortage opens its window and gives false.
    static bool DelNum(const MaterialCounts& counts);

    // A count of 0 always passes. The flag opens the shortage window for the first material that is short.
    static bool EnoughNum(materialsKey key, int count, bool showNotenoughWindow);
    /// Opens the shortage window.
    static bool EnoughNum(std::string_view id, int count);
    static bool EnoughNum(std::string_view materialList, bool isShowJump);
    static bool EnoughNum(const MaterialCounts& counts, bool isShowJump);
    static void ShowNotenoughTipsWindow(materialsKey key);

    static std::int64_t GetGameCash();
    static std::int64_t GetGameCoin();
    static bool EnoughGameCash(int count);
    static bool EnoughGameCoin(int count);
    static void DelGameCash(int count);
    static void DelGameCoin(int count);
};

} // namespace kestrun
