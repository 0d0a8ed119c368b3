#pragma once

#include "engine/base/OrderedMap.h"
#include "frame/Singleton.h"

namespace kestrun {

/// The player's record: who they are, how far they have come in each level mode, and their talent levels. Every change
/// is saved at once.
class PlayerInfoMgr final : public SingletonBase<PlayerInfoMgr> {
public:
    /// The chapters that count as passed, and the levels passed of the next.
    struct LevelNode {
        int chapter = 0;
        int level = 0;

        void Fields(auto& field) { field("chapter", chapter)("level", level); }
    };

    void init();

    /// `type` is a level mode, such as "L01".
    void passLevel(const std::string& type, int chapter, int level);
    bool checkIsLevelPassed(const std::string& type, int chapter, int level) const;

    void updateGeniusData(int group, int level);
    /// 0 for a talent group that has no level yet.
    int getGeniusLevelByType(int group) const;
    const OrderedMap<int, int>& getGeniusData() const { return geniuisData; }

    int lv() const { return accountLevel; }
    int exp() const { return experience; }
    const std::string& uid() const { return userId; }
    const std::string& userName() const { return name; }
    const std::string& headUrl() const { return picture; }
    /// A level beyond the `playerLv` table is ignored.
    void SetLv(int value);
    void SetExp(int value);
    void SetUid(std::string value);
    void SetUserName(std::string value);
    void SetHeadUrl(std::string value);

private:
    std::string KeyOf(std::string_view prefix) const { return std::string(prefix) + userId; }

    std::string userId = "1";
    int accountLevel = 1;
    int experience = 0;
    std::string name = "Player_1";
    std::string picture;
    OrderedMap<std::string, LevelNode> levelPassedNode;
    OrderedMap<int, int> geniuisData;
};

} // namespace kestrun
