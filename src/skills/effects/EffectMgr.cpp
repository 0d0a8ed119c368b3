/*
 * Lends pooled scene nodes out as effects, places them in the world, and gives them back. The
 * first `PlayEffect` turns an `EffectPlayInfo` and the caller's nodes into a world position and
 * rotation, then passes them to the second, which makes the handle, lets `GetAssetComplete` take
 * and place the object, and only then starts the timer. The timer and the owner both end an effect
 * through `FXHandle::Complete`, and the handle's `bComplete` flag settles which of them came
 * first.
 */
#include "skills/effects/EffectMgr.h"

#include "engine/app/Failures.h"
#include "engine/app/Log.h"
#include "engine/scene/Binder.h"
#include "frame/ObjectPoolMgr.h"
#include "frame/time/DelayCB.h"

namespace kestrun {
namespace {

using Relative = EffectMgr::EMRelativeType;
using Parent = EffectMgr::EMParentNodeType;

/// What the caller of an effect gives it to be placed by.
struct References {
    Ref<Node> self;
    Ref<Node> target;
    // The world point that `WorldRelativePosition` measures from; the other kinds ignore it.
    Vec2 point;
};

void ReadRelative(const Binder& values, std::string_view name, Relative& field) {
    values.Choice(name, field,
                  {{"World", Relative::World},
                   {"Self", Relative::Self},
                   {"SelfPosition", Relative::SelfPosition},
                   {"Target", Relative::Target},
                   {"TargetPosition", Relative::TargetPosition},
                   {"WorldRelativePosition", Relative::WorldRelativePosition}});
}

// `PositionOf` and `RotationOf` dereference `self` without a test, so `PlayEffect` uses this to
// refuse such a setting when there is no own node. A missing target needs no such check: both
// functions fall back to the bare offset or to 0.
bool NeedsSelf(Relative type) {
    return type == Relative::Self || type == Relative::SelfPosition;
}

Vec2 PositionOf(Vec2 offset, Relative type, const References& given) {
    switch (type) {
    case Relative::Self:
    case Relative::SelfPosition:
        return EffectMgr::GetPositionRelative(offset, *given.self, type == Relative::SelfPosition);
    case Relative::Target:
    case Relative::TargetPosition:
        return given.target ? EffectMgr::GetPositionRelative(offset, *given.target, type == Relative::TargetPosition)
                            : offset;
    case Relative::WorldRelativePosition:
        return given.point + offset;
    default:
        return offset;
    }
}

/// A node's own rotation, or the one that looks from the effect towards a place.
float RotationOf(Vec2 position, Relative type, const References& given) {
    switch (type) {
    case Relative::Self:
        return given.self->WorldRotation();
    case Relative::SelfPosition:
        // `position` must already be the effect's final world position, since the angle is that of
        // the line from there to the node.
        return (given.self->WorldPosition() - position).Angle();
    case Relative::Target:
        return given.target ? given.target->WorldRotation() : 0;
    case Relative::TargetPosition:
        return given.target ? (given.target->WorldPosition() - position).Angle() : 0;
    case Relative::WorldRelativePosition:
        return (given.point - position).Angle();
    default:
        return 0;
    }
}

} // namespace

EffectMgr::EffectPlayInfo EffectMgr::EffectPlayInfo::At(std::string path, Vec2 position, float seconds) {
    EffectPlayInfo info;
    info.objEff = std::move(path);
    info.vPos = position;
    info.fDuration = seconds;
    return info;
}

// The position is taken from the node with a zero offset, so the effect starts exactly on it. The
// rotation kind stays `World`, so it starts at world rotation 0 however the node is turned.
EffectMgr::EffectPlayInfo EffectMgr::EffectPlayInfo::Attached(std::string path, float seconds) {
    EffectPlayInfo info = At(std::move(path), {}, seconds);
    info.emPosRelativeType = Relative::Self;
    info.emParentType = Parent::Self;
    return info;
}

// The two nodes are not read here, because a layout cannot know them; they are filled in at run
// time.
void EffectMgr::EffectPlayInfo::Bind(const Binder& layout, std::string_view tag) {
    for (const Binder& values : layout.Data(tag)) {
        values.Value("objEff", objEff);
        values.Value("fDuration", fDuration);
        ReadRelative(values, "emPosRelativeType", emPosRelativeType);
        ReadRelative(values, "emRotRelativeType", emRotRelativeType);
        values.Choice("emParentType", emParentType,
                      {{"World", Parent::World},
                       {"Self", Parent::Self},
                       {"Target", Parent::Target},
                       {"SelfPosition", Parent::SelfPosition},
                       {"TargetPosition", Parent::TargetPosition}});
        values.Value("vPos", vPos);
        values.Value("vRot", vRot);
        values.Value("vScaleOffset", vScaleOffset);
    }
}

void EffectMgr::FXHandle::SetCompleteTimer(float duration) {
    if (duration <= 0)
        return Log::Warning("EffectMgr:: 特效销毁时长小于0, 请确认, 如果不需要销毁则无需理会{}", objFX->name);
    // The callback holds a `shared_ptr`, so the handle outlives a caller that drops it, and the
    // object still finds its way back to the pool. It calls `CompleteIfPlaying` because the owner
    // may have ended the effect earlier, which `Complete` would log as an error.
    // `shared_from_this` requires that the handle is already owned by a `shared_ptr`.
    DelayCB::DelayCallBack(duration, {objFX, [handle = shared_from_this()] { handle->CompleteIfPlaying(); }});
}

void EffectMgr::FXHandle::Complete() {
    if (std::exchange(bComplete, true))
        return Log::Error("[EffectMgr] complete completed fxhandle");
    // Emptying `objFX` first keeps the handle from reaching an object that the pool may soon lend
    // to another effect.
    const Ref<Node> effect = std::exchange(objFX, {});
    // A node that is gone or about to be destroyed must not enter the pool.
    if (!effect || effect->IsDoomed())
        return;
    ObjectPoolMgr::Instance().SetObject(poolKind, effect);
    // `GetAssetComplete` adds its offset to whatever scale the object has. Without this reset, a
    // template of scale 1 with an offset of 0.5 would play at 1.5, then at 2 when reused.
    effect->SetScale(restScale);
}

void EffectMgr::FXHandle::CompleteIfPlaying() {
    if (!bComplete)
        Complete();
}

EffectMgr::Handle EffectMgr::PlayEffect(const EffectPlayInfo& effectInfo, Ref<Node> self, Ref<Node> target,
                                        Vec2 relativePosition) {
    // A copy, because the rotation and parent are worked into it below, while the caller may play
    // the same `effectInfo` again.
    EffectPlayInfo setting = effectInfo;
    Vec2 position = setting.vPos;
    // With the two `Position` parents this block is skipped: `vPos` and `vRot` are then world
    // values as they stand, and the relative kinds have no effect.
    if (setting.emParentType != Parent::SelfPosition && setting.emParentType != Parent::TargetPosition) {
        if (!self && (NeedsSelf(setting.emPosRelativeType) || NeedsSelf(setting.emRotRelativeType))) {
            Log::Error("EffectMgr:: {} has no node to be placed by", setting.objEff);
            return nullptr;
        }
        const References given{self, target, relativePosition};
        position = PositionOf(position, setting.emPosRelativeType, given);
        // Has to follow the line above, as the kinds that look at a place measure from the
        // resolved position. The reference is added to the setting: a node turned by 90 degrees
        // and a `vRot` of 15 give 105.
        setting.vRot += RotationOf(position, setting.emRotRelativeType, given);
        if (setting.emParentType == Parent::Self)
            setting.traSelf = self;
    }
    return PlayEffect(setting.objEff, position, setting.fDuration, setting);
}

EffectMgr::Handle EffectMgr::PlayEffect(std::string_view path, Vec2 position, float duration,
                                        const EffectPlayInfo& setting) {
    if (path.empty()) {
        Log::Error("EffectMgr:: the effect names no template");
        return nullptr;
    }
    const auto handle = std::make_shared<FXHandle>();
    // If the object cannot be had, the caller gets null and no timer starts. The timer comes after
    // this step because `SetCompleteTimer` uses `objFX`, which is empty until then.
    if (!Guarded([&] { GetAssetComplete(path, position, setting, *handle); }))
        return nullptr;
    handle->SetCompleteTimer(duration);
    return handle;
}

// For a node at (5, 5) of scale 1 that is turned by 90 degrees anticlockwise, the offset (1, 0)
// gives (5, 6) in the node's own space, and (6, 5) when its rotation is ignored.
Vec2 EffectMgr::GetPositionRelative(Vec2 position, const Node& relaTo, bool ignoreParentRotation) {
    return ignoreParentRotation ? relaTo.WorldPosition() + position : relaTo.World().Point(position);
}

void EffectMgr::GetAssetComplete(std::string_view path, Vec2 position, const EffectPlayInfo& setting,
                                 FXHandle& handle) {
    // A closed handle must not borrow an object, since a further `Complete` would only log and
    // never return it.
    if (handle.bComplete)
        return;
    ObjectPoolMgr& pool = ObjectPoolMgr::Instance();
    handle.poolKind = pool.KindOf(path);
    Node& effect = pool.GetObject(handle.poolKind);
    handle.objFX = effect;
    // Read before the offset is added below, or the pool would get the enlarged scale back.
    handle.restScale = effect.Scale();
    if (setting.emParentType == Parent::Self)
        effect.SetParent(setting.traSelf, true);
    else if (setting.emParentType == Parent::Target)
        effect.SetParent(setting.traTarget, true);
    // Position and rotation are set in world terms after the parent, so that they hold whatever
    // the parent's own transform is.
    effect.SetWorldPosition(position);
    effect.SetWorldRotation(setting.vRot);
    effect.SetScale(effect.Scale() + setting.vScaleOffset);
    // Comes last, so that the callback sees the object fully placed.
    handle.funCreateComplete();
}

} // namespace kestrun
