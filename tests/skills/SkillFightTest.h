#pragma once

#include "fight/actors/ActorEnemy.h"
#include "skills/SkillCombat.h"
#include "skills/bullets/BulletMgr.h"
#include "skills/bullets/FlyingObject.h"
#include "support/FightTest.h"

#include <deque>

namespace kestrun {

/// Skill records that a test has changed. As a base class they outlive the game, whose bullets point to them.
struct EditedSkills {
    std::deque<SkillCombat> editedSkills;
};

/// A test inside a real fight in which nothing happens by itself: no waves come, the team's own weapons are silent, and
/// the leader has health to spare.
class SkillFightTest : private EditedSkills, public FightTest {
protected:
    static constexpr float plentyOfHealth = 100'000;

    SkillFightTest();

    /// A plain monster without skills that stands still this far from the leader and takes a lot of killing.
    static ActorEnemy& SpawnDummy(Vec2 offset);
    /// The same for an elite, which is not knocked back.
    static ActorEnemy& SpawnElite(Vec2 offset);
    static float DamageTakenBy(const ActorBase& actor) { return actor.MaxHP() - actor.Hp(); }

    static const SkillCombat& Record(const std::string& id, int level = 1);
    /// A copy of the record for the test to change.
    SkillCombat& Edit(const std::string& id, int level = 1) { return editedSkills.emplace_back(Record(id, level)); }
    /// Releases one shot, past the caster's runner. A monster's is aimed at the leader.
    static ExeActionInfoPtr Cast(ActorBase& caster, const SkillCombat& skill);

    /// The live flying objects of this kind, oldest first.
    template <class Kind = FlyingObject>
    static std::vector<Ref<Kind>> Bullets() {
        std::vector<Ref<Kind>> found;
        for (const Ref<FlyingObject> bullet : BulletMgr::Instance()->Alive()) {
            if (const Ref<Kind> match = bullet.As<Kind>())
                found.push_back(match);
        }
        return found;
    }
    /// The nodes made from this template that are in use.
    static std::vector<Ref<Node>> Shown(std::string_view path);

    /// Ends the fight, and then finds no flying object, no pooled object and nothing that still holds the shot.
    void ExpectNothingSurvivesTheFight(std::weak_ptr<ExeActionInfo> shot = {});
};

} // namespace kestrun
