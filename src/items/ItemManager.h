#pragma once

#include "frame/Singleton.h"
#include "items/MaterialNumModel.h"

namespace kestrun {

/// The saved record of one held material. Nothing expires: the three time fields are only carried along.
struct ItemBean {
    std::string id;
    std::int64_t num = 0;
    int type = 0;
    float startTime = 0;
    float endTime = 0;
    int isForever = 1;

    void Fields(auto& field) {
        field("id", id)("num", num)("type", type)("startTime", startTime)("endTime", endTime)("isForever", isForever);
    }
};

/// The store of held materials, saved after every change. It sends no events: features go through `MaterialsMgr` and
/// `RewardMgr`.
class ItemManager final : public SingletonBase<ItemManager> {
public:
    void Init() override;

    void addItem(const std::string& id, std::int64_t num, float startTime = 0, float endTime = 0, int isForever = 1);
    /// Changes nothing and gives false if too little is held.
    bool consumeItem(const std::string& id, std::int64_t num, bool isSave = true);
    void Clear();

    /// Null if the material was never held.
    const ItemBean* getItemById(const std::string& id) const { return itemMap.Find(id); }
    std::int64_t getItemNum(const std::string& id) const;
    const OrderedMap<std::string, ItemBean>& ItemMap() const { return itemMap; }

    // A material that was never held fails these even for a count of 0. With `isShowJump`, the first shortage opens
    // the shortage window.
    bool checkIsEnough(const std::string& id, std::int64_t num, bool isShowJump) const;
    bool checkIsEnough(std::string_view materialList, bool isShowJump) const;
    bool checkIsEnough(const MaterialCounts& counts, bool isShowJump) const;

private:
    void save() const;

    OrderedMap<std::string, ItemBean> itemMap;
};

} // namespace kestrun
