#pragma once

#include "engine/base/Ref.h"
#include "fight/waves/SpawnLayout.h"

#include <cstdint>

namespace kestrun {

class ActorBase;
class ActorMgr;
class Node;
struct EnvSkill;

/// The fence that closes around the leader when elites or bosses come, on a level with that map skill. It clears the
/// field, and no batch spawns until the last of them is gone. `ActorMgr` owns it for one fight.
class ArenaBarrier final : public Object {
public:
    /// As the map skill numbers them.
    enum class Form { circle, box, columns, rows };
    struct Post {
        Vec2 position;
        float rotation = 0;
    };
    /// Whether a monster that is summoned this far from the leader is sure to stand inside.
    static bool Encloses(const EnvSkill& skill, MapShape::Kind map, float reach);
    /// Where the pieces of the map skill's shape stand.
    static std::vector<Post> Posts(const EnvSkill& skill, const MapShape& map, Vec2 centre);

    /// Without a `skill` it never rises.
    ArenaBarrier(ActorMgr& monsters, const EnvSkill* skill) : monsters(monsters), skill(skill) {}

    /// A second call adds another fence to the one that stands.
    void EnvSkillCreate602();
    /// The fence stands until this monster has been taken back.
    void WaitFor(const ActorBase& monster);
    void OnMonsterGone(const ActorBase& monster);
    bool IsUp() const { return isUp; }

    /// The standing pieces, without those that are fading out.
    std::vector<Ref<Node>> vecObstacile;

private:
    void EnvSkillDestroy602();

    ActorMgr& monsters;
    const EnvSkill* skill;
    std::vector<std::int64_t> vecWaitDeathContinueGenerate;
    bool isUp = false;
};

} // namespace kestrun
