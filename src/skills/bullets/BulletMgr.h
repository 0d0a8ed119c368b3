#pragma once

#include "frame/Singleton.h"

namespace kestrun {

class FlyingObject;

/// Takes flying objects from the pool, updates the live ones and hands them back. It belongs to the fight's scene.
class BulletMgr final : public Component {
public:
    static Ref<BulletMgr> Instance() { return InstanceSlot<BulletMgr>(); }

    /// Puts a copy of the template at a point of the world and lists it as live; the caller then starts it. Throws if
    /// the template's root is no flying object.
    FlyingObject& GenarateBullet(std::string_view bullet, Vec2 position);
    /// Does nothing for one that has ended already.
    void DestroyBullet(FlyingObject& bullet);
    /// A bullet that ends in its own update makes the one behind it miss this frame.
    void IUpdate();
    /// Destroys the live bullets without completing them.
    void Clear();

    /// In the order in which they were taken.
    const std::vector<Ref<FlyingObject>>& Alive() const { return vecBulletAlive; }

private:
    void WhenCreated() override;

    std::vector<Ref<FlyingObject>> vecBulletAlive;
};

} // namespace kestrun
