/*
 * Winds a monster up and then dashes it along a straight line. Do fetches or adds one Charge on
 * the monster's node, and Begin resets the state that an earlier charge left in it. From then on
 * Advance counts the time, first through WindUp and then along the Dash.
 */
#include "skills/actions/monsters/SkillAction_M_ChongZhuang.h"

#include "engine/base/Strings.h"
#include "engine/physics/Body.h"
#include "engine/tween/Ease.h"
#include "fight/actors/ActorBase.h"
#include "skills/SkillCombat.h"
#include "skills/actions/monsters/MonsterMove.h"

namespace kestrun {
namespace {

/// The length of the lane's template, in units.
constexpr float laneLength = 6.09f;
/// The lane goes this many seconds before the dash.
constexpr float laneLead = 0.05f;

class Charge final : public MonsterMove {
public:
    void Begin(ActorBase& monster, const SkillCombat& record, EffectMgr::EffectPlayInfo lane) {
        TakeOver(monster);
        // Held by pointer, so the record has to outlive the charge.
        skill = &record;
        moveTime = ParseFloat(record.shotAgl);
        startPos = monster.Position();
        time = 0;
        dash.reset();
        lane.fDuration = record.bulletGap - laneLead;
        warning = EffectMgr::PlayEffect(lane, monster.GetNode());
        if (Node* shown = Warning())
            shown->SetScale(record.atkDistance / laneLength);
    }

private:
    struct Dash {
        Vec2 from;
        Vec2 to;
        float time = 0;
    };

    void Advance(float dt) override {
        time += dt;
        if (time < skill->bulletGap)
            return WindUp();
        // The line is fixed on the first step after the wind-up: until then the monster can still
        // turn its aim, and later turns do not bend the dash.
        if (!dash)
            dash = Dash{caster->Position(), caster->Position() + caster->vForward * skill->atkDistance};
        dash->time += dt;
        const bool hasArrived = dash->time >= moveTime;
        // Halfway through `moveTime` the easing has already covered 0.75 of the way. On arrival
        // the share is exactly 1, which also keeps a `moveTime` of 0 from being a divisor.
        caster->rb->MoveTo(Lerp(dash->from, dash->to, hasArrived ? 1 : Eased(Ease::OutQuad, dash->time / moveTime)));
        if (hasArrived)
            End();
    }

    void WindUp() {
        caster->rb->SetPosition(startPos);
        if (Node* lane = Warning()) {
            lane->SetWorldPosition(startPos);
            lane->SetWorldRotation(caster->vForward.Angle());
        }
    }

    const SkillCombat* skill = nullptr;
    Vec2 startPos;
    float time = 0;
    float moveTime = 0;
    std::optional<Dash> dash;
};

} // namespace

REGISTER_CLASS(SkillAction_M_ChongZhuang);

void SkillAction_M_ChongZhuang::Do(const ExeActionInfoPtr& exeInfo) {
    ActorBase& caster = exeInfo->Caster();
    caster.GetNode().GetOrAdd<Charge>().Begin(caster, Skill(), effectPlayInfo);
}

} // namespace kestrun
