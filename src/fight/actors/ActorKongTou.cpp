/*
 * Opens a crate at the first hit from the leader or a follower: the lid and a burst play, at most
 * one drop is placed, and the node goes back to the pool after the opening.
 */
#include "fight/actors/ActorKongTou.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "fight/pickups/DropItem.h"
#include "fight/pickups/LevelDropManager.h"
#include "frame/ObjectPoolMgr.h"
#include "frame/time/DelayCB.h"

namespace kestrun {
namespace {

constexpr const char* burstEffect = "effects/FX/Prefab/FX_ui_kongtoubaoxiang/FX_ui_kongtoubaoxiang_texiao";
constexpr float openingSeconds = 0.4f;

bool IsHero(const ActorBase& actor) {
    return actor.mMonsterType == EMMonsterType::player || actor.mMonsterType == EMMonsterType::playerFollow;
}

} // namespace

REGISTER_CLASS(ActorKongTou);

void ActorKongTou::Bind(Binder& layout) {
    layout.Field("lid", lid);
}

void ActorKongTou::DoDamage(DamageInfo& info) {
    // The damage amount is not read, so even a hit of 0 opens it. OnDeath has no guard of its own
    // and relies on the flag set below.
    if (bDeath || !info.sender || !IsHero(*info.sender))
        return;
    bDeath = true;
    OnDeath();
}

void ActorKongTou::OnDeath() {
    lid->Play("dakai");
    EffectMgr::PlayEffect(EffectMgr::EffectPlayInfo::At(burstEffect, Position(), openingSeconds));
    DelayCB::DelayCallBack(openingSeconds,
                           {this, [this] { ObjectPoolMgr::Instance().SetObject(GetNode().name, GetNode()); }});

    const auto drops = LevelDropManager::Instance().getLevevUpResourcesDrop(levelDropType::birDrop, 1);
    // An empty result or a blank id leaves nothing.
    if (const auto drop = drops.begin(); drop != drops.end() && !drop->first.empty())
        DropItem::Place(Position(), drop->first, drop->second);
}

} // namespace kestrun
