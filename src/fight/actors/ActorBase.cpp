/*
 * Carries an actor through one life and the reuse that follows. Init resets the state, IUpdate
 * turns the picture and ages the buffs, and death or removal passes through EndLife, which lets
 * one caller through, before Retire hands the actor back. Stun, pause and freeze are separate
 * flags: the stun ends by the clock when a subclass asks, while pause and freeze meet in
 * RefreshAnimSpeed. Callers must pair each SetChilled or SetFrozen that begins with one that ends.
 */
#include "fight/actors/ActorBase.h"

#include "engine/animation/Figure.h"
#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Lookahead.h"
#include "fight/hud/FightMsgMgr.h"
#include "fight/waves/ActorMgr.h"
#include "skills/buffs/BuffBase.h"
#include "skills/runners/SkillAble.h"

namespace kestrun {
namespace {

/// Less sideways than this, a direction leaves the facing as it is.
constexpr float leastTurn = 0.1f;

} // namespace

ActorBase::ActorBase() = default;

ActorBase::~ActorBase() = default;

void ActorBase::BindBase(Binder& layout) {
    layout.OptionalField("figure", animator);
    layout.OptionalField("SquareShadown", traShadown);
    layout.OptionalField("msgPos", tranMsgPos);
    effDeath.Bind(layout, "effDeath");
    rb = GetNode().TryGet<Body>();
    collider = GetNode().TryGet<Shape>();
}

void ActorBase::Init(const ActorInfo& actorInfo) {
    ++life;
    bDeath = bHiting = paused = false;
    mMonsterType = actorInfo.monsterType;
    vFront = {baseProperty.fScale, baseProperty.fScale};
    vBack = {-baseProperty.fScale, baseProperty.fScale};
    GetNode().SetScale(vFront);
    // Clears without OnRemove, unlike RemoveBuffs, so nothing is undone here; EndLife has already
    // done that for an actor that died.
    dicBuffs.clear();
    battleAdd.init();
    ApplyBaseProperty();
    RefreshAnimSpeed();
}

void ActorBase::IUpdate(float dt) {
    Face(GetNode());
    UpdateBuffs(dt);
}

void ActorBase::OnPause() {
    paused = true;
    RefreshAnimSpeed();
}

void ActorBase::OnResume() {
    paused = false;
    RefreshAnimSpeed();
}

void ActorBase::DoDamage(DamageInfo& info) {
    if (info.fDamage > 0 && tranMsgPos)
        FightMsgMgr::Instance().ShowMsg(info, tranMsgPos->WorldPosition());
}

void ActorBase::OnDeath() {
    if (!EndLife())
        return;
    if (effDeath) {
        // The effect takes the node's scale, whose negative x mirrors it too when the actor faced
        // left.
        if (const EffectMgr::Handle effect = EffectMgr::PlayEffect(effDeath, GetNode()))
            effect->objFX->SetScale(GetNode().Scale());
    }
    Retire();
}

void ActorBase::OnOutside() {
    if (EndLife())
        Retire();
}

bool ActorBase::EndLife() {
    // The flag is set before the buffs undo themselves, so a second death set off by one of them
    // ends here.
    if (std::exchange(bDeath, true))
        return false;
    RemoveBuffs();
    return true;
}

void ActorBase::Retire() {
    ActorMgr::Instance()->OnActordeath(*this);
}

void ActorBase::Face(Node& node) const {
    // At a scale of 2, a direction of (-0.8, 0.6) gives (-2, 2), while (0.05, 1) is below
    // leastTurn and keeps the old side.
    const Vec2 scale = vForward.x > 0 ? vFront : vBack;
    if (std::abs(vForward.x) >= leastTurn && node.Scale() != scale)
        node.SetScale(scale);
}

void ActorBase::AddBuff(std::unique_ptr<BuffBase> buff) {
    // The newcomer gets neither Add nor OnRemove and is destroyed on return, so AddAgain must copy
    // what it wants to keep.
    if (BuffBase* held = FindBuff(buff->strBuffID))
        return held->AddAgain(*buff);
    buff->Add();
    dicBuffs.push_back(std::move(buff));
}

bool ActorBase::HasBuff(std::string_view buffID) const {
    return FindBuff(buffID) != nullptr;
}

BuffBase* ActorBase::FindBuff(std::string_view buffID) const {
    const auto found = std::ranges::find_if(dicBuffs, [&](const auto& buff) { return buff->strBuffID == buffID; });
    return found == dicBuffs.end() ? nullptr : found->get();
}

void ActorBase::FetchBuffListAhead() const {
    if (!dicBuffs.empty())
        Prefetch(dicBuffs.data(), dicBuffs.size() * sizeof(dicBuffs[0]));
}

void ActorBase::FetchBuffsAhead() const {
    // A buff's tick reads little beyond its first line.
    constexpr std::size_t buffBytes = 64;
    for (const auto& buff : dicBuffs)
        Prefetch(buff.get(), buffBytes);
}

void ActorBase::UpdateBuffs(float dt) {
    // Most monsters carry none.
    if (dicBuffs.empty())
        return;
    for (const auto& buff : dicBuffs)
        buff->IUpdate(dt);
    // The predicate runs once for each buff, so an expired one gets a single OnRemove, and gets it
    // while it still exists.
    std::erase_if(dicBuffs, [](const auto& buff) {
        const bool isOver = buff->IsOver();
        if (isOver)
            buff->OnRemove();
        return isOver;
    });
}

void ActorBase::RemoveBuffs() {
    // The list is emptied first, so an OnRemove that asks HasBuff or removes buffs again finds
    // none.
    for (const auto& buff : std::exchange(dicBuffs, {}))
        buff->OnRemove();
}

void ActorBase::Heal(float amount) {
    SetHp(Hp() + amount);
    if (tranMsgPos)
        FightMsgMgr::Instance().ShowMsg(amount, EMBloodColor::Green, tranMsgPos->WorldPosition());
}

void ActorBase::SetChilled(bool begins) {
    // Two chills make 2; when one ends, 1 is left, and the look stays Frozen until the count is 0.
    chills += begins ? 1 : -1;
    if (animator)
        animator->look = chills > 0 ? Look::Frozen : Look::Normal;
}

void ActorBase::SetFrozen(bool value) {
    frozen = value;
    // A freeze counts as one chill, so it must not be begun twice for one end: the count would
    // stay above 0.
    SetChilled(value);
    RefreshAnimSpeed();
    if (SkillAble* runner = Runner())
        runner->SetEnabled(!value);
}

void ActorBase::PlayEffect(const EffectMgr::EffectPlayInfo& effect) {
    // A hit's effects also reach the monster that it has just killed, and would ride along into its next life.
    if (effect && IsActive())
        EffectMgr::PlayEffect(effect, GetNode());
}

void ActorBase::BeginHitRecovery(float seconds) {
    bHiting = true;
    recoveredAt = Time::Elapsed() + seconds;
}

bool ActorBase::EndHitRecovery() {
    // A stun of 0.3 seconds begun at 10.0 ends at the first call from 10.3 on, and that call alone
    // gives true.
    if (!bHiting || Time::Elapsed() < recoveredAt)
        return false;
    bHiting = false;
    return true;
}

void ActorBase::PlayerAnim(std::string_view name) {
    if (!IsActive())
        return;
    if (animator)
        animator->Play(name);
    else
        Log::Error("缺少动画组件: {}", GetNode().name);
}

Node& ActorBase::GetAnimTra() const {
    return animator->GetNode();
}

void ActorBase::SetAnimSpeed(float speed) {
    if (animator)
        animator->speed = speed;
}

void ActorBase::RefreshAnimSpeed() {
    SetAnimSpeed(paused || frozen ? 0 : 1);
}

} // namespace kestrun
