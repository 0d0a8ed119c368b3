/*
 * Makes a monster jump out of view and drop onto a marked spot, several times over. Do parses the
 * parameters into a LeapPlan and hands it to the Leap on the monster's node. Advance starts the
 * leaps and the falls, while tween callbacks end the rise and the fall, so `stage` ties the two
 * together: Grounded, Rising, Away, Falling and back to Grounded. The mark follows by `time`,
 * which runs on in a pause, but the fall waits for `unpausedTime`.
 */
#include "skills/actions/monsters/SkillAction_M_XiaLuoGongJi.h"

#include "engine/animation/Figure.h"
#include "engine/base/Strings.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "fight/UpdateMgr.h"
#include "fight/actors/ActorBase.h"
#include "skills/SkillCombat.h"
#include "skills/actions/monsters/MonsterMove.h"

namespace kestrun {
namespace {

/// How high the figure has risen when it has faded away.
constexpr float takeOffHeight = 3;

struct LeapPlan {
    const SkillCombat* skill = nullptr;
    Ref<ActorBase> target;
    /// The seconds of each leap for which the mark follows the target.
    float followTime = 0;
    float fWarnningEffScale = 1;
    EffectMgr::EffectPlayInfo mark;
    EffectMgr::EffectPlayInfo landing;
};

class Leap final : public MonsterMove {
public:
    void Begin(ActorBase& monster, LeapPlan value);

private:
    enum class Stage { Grounded, Rising, Away, Falling };

    void Advance(float dt) override;
    void Restore() override { ShowFigure(0, 1); }

    void TakeOff();
    void ShowMark();
    void Fall();
    void Land();
    /// `presence` runs from 0, unseen and without shadow or health bar, to 1.
    void ShowFigure(float height, float presence);

    LeapPlan plan;
    Stage stage = Stage::Grounded;
    int leapsLeft = 0;
    Vec2 startPos;
    Vec2 endPos;
    Vec2 figureRest;
    Vec2 shadowScale;
    // Seconds since the take-off, with the pauses and without.
    float time = 0;
    float unpausedTime = 0;
};

void Leap::Begin(ActorBase& monster, LeapPlan value) {
    TakeOver(monster);
    plan = std::move(value);
    leapsLeft = plan.skill->bulletNum;
    stage = Stage::Grounded;
    // The rest pose that ShowFigure offsets and scales from, and that Restore brings back.
    figureRest = monster.GetAnimTra().Position();
    shadowScale = monster.traShadown->Scale();
}

void Leap::Advance(float dt) {
    if (stage == Stage::Grounded) {
        // Reached at the start and again after each landing, so a count of 2 gives two leaps and
        // the third visit ends the move. A lost target also ends it here, which is why TakeOff can
        // use the target unchecked.
        if (leapsLeft-- <= 0 || !plan.target)
            return End();
        TakeOff();
    }
    time += dt;
    if (time < plan.followTime && plan.target) {
        endPos = plan.target->Position();
        if (Node* mark = Warning())
            mark->SetWorldPosition(endPos);
    }
    if (UpdateMgr::bIsPause())
        return;
    unpausedTime += dt;
    // The fall needs a finished rise: if `duration` is shorter than `bulletGap`, it starts only
    // once the tween has set Away.
    if (stage == Stage::Away && unpausedTime >= plan.skill->duration)
        Fall();
    // The body waits at the take-off point and switches to the mark when the fall begins; only the
    // figure shows the height.
    caster->rb->SetPosition(stage == Stage::Falling ? endPos : startPos);
}

void Leap::TakeOff() {
    stage = Stage::Rising;
    time = unpausedTime = 0;
    startPos = caster->Position();
    endPos = plan.target->Position();
    ShowMark();
    Tweens::Run(this, plan.skill->bulletGap, [this](float share) {
        ShowFigure(takeOffHeight * share, 1 - share);
    }).OnComplete({this, [this] { stage = Stage::Away; }});
}

void Leap::ShowMark() {
    // From take-off to landing, as the fall starts at `duration` and takes `bulletGap`. With 2 and
    // 0.5 the filling is full at 2.5 seconds, and the mark, given 3, is still there for Land to
    // end.
    const float leapTime = plan.skill->bulletGap + plan.skill->duration;
    plan.mark.fDuration = leapTime + plan.skill->bulletGap;
    warning = EffectMgr::PlayEffect(plan.mark, plan.target->GetNode(), {}, endPos);
    Node* mark = Warning();
    if (!mark)
        return;
    mark->SetWorldPosition(endPos);
    mark->SetScale(plan.fWarnningEffScale);
    const Ref<Node> filling = mark->At("SquareIn");
    filling->SetScale(0);
    Tweens::Run(this, leapTime, [filling](float share) {
        if (filling)
            filling->SetScale(share);
    });
}

void Leap::Fall() {
    stage = Stage::Falling;
    Tweens::Run(this, plan.skill->bulletGap, [this](float share) {
        // Starts at `atkDistance`, not where the rise ended; the jump in height goes unseen
        // because `presence` is 0 then.
        ShowFigure(plan.skill->atkDistance * (1 - share), share);
    }).OnComplete({this, &Leap::Land});
}

void Leap::Land() {
    stage = Stage::Grounded;
    caster->rb->SetPosition(endPos);
    if (plan.landing) {
        if (const EffectMgr::Handle dust = EffectMgr::PlayEffect(plan.landing, caster->GetNode()))
            dust->objFX->SetScale(plan.fWarnningEffScale);
    }
    EndWarning();
}

void Leap::ShowFigure(float height, float presence) {
    caster->GetAnimTra().SetPosition(figureRest + Vec2{0, height});
    caster->animator->SetAlpha(presence);
    caster->traShadown->SetScale(shadowScale * presence);
    // A boss's health bar hangs here, and would be left over the empty ground.
    caster->tranMsgPos->SetScale(presence);
}

} // namespace

REGISTER_CLASS(SkillAction_M_XiaLuoGongJi);

void SkillAction_M_XiaLuoGongJi::Do(const ExeActionInfoPtr& exeInfo) {
    const std::vector<std::string> fields = Skill().Parameters();
    ActorBase& caster = exeInfo->Caster();
    // Without a leading "1" the follow time is 0 and the mark stays where the target stood at
    // take-off. The third field is read either way.
    caster.GetNode().GetOrAdd<Leap>().Begin(caster, {.skill = &Skill(),
                                                     .target = exeInfo->skillInfo.target,
                                                     .followTime = fields.at(0) == "1" ? ParseFloat(fields.at(1)) : 0,
                                                     .fWarnningEffScale = ParseFloat(fields.at(2)),
                                                     .mark = effectPlayInfoEff,
                                                     .landing = effectPlayInfoComplete});
}

} // namespace kestrun
