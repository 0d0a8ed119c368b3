#pragma once

#include "frame/ObjectPoolMgr.h"

namespace kestrun {

struct DamageInfo;
enum class EMBloodColor;

/// Shows the numbers that fly off hits and heals, unless the player has switched them off. It belongs to the fight's
/// scene.
class FightMsgMgr final : public Component {
public:
    static FightMsgMgr& Instance() { return *InstanceSlot<FightMsgMgr>(); }

    void Bind(Binder& layout) override;

    void ShowMsg(const DamageInfo& info, Vec2 position);
    void ShowMsg(float value, EMBloodColor color, Vec2 position);

    /// A widget that covers the screen, above the head-up display: the place for warning banners.
    Ref<Node> tranMsgParent;

private:
    void WhenCreated() override { InstanceSlot<FightMsgMgr>() = this; }
    ObjectPoolMgr::Kind KindOf(EMBloodColor color, bool isLarge);

    /// The pool's kinds of the numbers, by colour and size, once they are known.
    std::vector<ObjectPoolMgr::Kind> kinds;
};

} // namespace kestrun
