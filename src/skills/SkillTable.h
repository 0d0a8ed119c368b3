#pragma once

#include "engine/base/OrderedMap.h"
#include "frame/Singleton.h"
#include "skills/SkillCombat.h"

#include <deque>
#include <map>

namespace kestrun {

/// The records of one kind of skill, by id and then level. Ids are walked in table order.
class SkillIndex {
public:
    using Levels = std::map<int, const SkillCombat*>;

    bool Contains(const std::string& skillId) const { return byId.Contains(skillId); }
    bool Contains(const std::string& skillId, int level) const { return Find(skillId, level) != nullptr; }
    /// Null on a miss.
    const SkillCombat* Find(const std::string& skillId, int level) const;
    /// A miss throws.
    const SkillCombat& At(const std::string& skillId, int level) const;
    const Levels& At(const std::string& skillId) const;
    std::vector<std::string> Ids() const { return byId.Keys(); }

    /// Throws if the id has that level already.
    void Add(const SkillCombat& record);

private:
    OrderedMap<std::string, Levels> byId;
};

/// Every skill's records, parsed from the tables on first use and never changed after.
class SkillTable final : public Singleton<SkillTable> {
public:
    /// One way for a weapon to evolve.
    struct BdUnlockConfig {
        /// The pieces that the team must hold: "id,level;id,level".
        std::string unlock;
        /// Whether `unlock` applies.
        bool isOn = false;
        int level = 0;
    };

    /// Runs by itself on the first `Instance()`, which must come after the tables are loaded.
    void Init() override;

    /// Weapons and support pieces by the `index` cell of their row.
    OrderedMap<std::string, const SkillCombat*> dicOut;
    /// Weapons.
    SkillIndex dicSkillIDIn;
    /// Growth.
    SkillIndex dicSkillIDOut;
    /// Support pieces.
    SkillIndex dicBuffIn;
    SkillIndex dicMonsterSkill;
    /// Weapons, support pieces and monsters' skills.
    SkillIndex dicAllSkillIn;
    /// By weapon id, in table order.
    OrderedMap<std::string, std::vector<BdUnlockConfig>> dicBdUnlock;

private:
    void LoadGrowth();
    void LoadWeapons();
    void LoadSupBd();
    void LoadMonster();
    void loadUnlockConfig();
    const SkillCombat& File(SkillCombat record, SkillIndex& kind);
    void FileInHandbook(const std::string& index, const SkillCombat& record);

    std::deque<SkillCombat> records;
};

} // namespace kestrun
