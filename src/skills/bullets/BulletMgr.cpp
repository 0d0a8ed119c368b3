/*
 * Keeps the list of live flying objects and moves them between the pool and the fight.
 * `GenarateBullet` lists an object, `IUpdate` drives it each frame, and `DestroyBullet` takes it
 * off the list and returns it. The `isAlive` flag and the list must change together, as the flag
 * alone decides whether an object is looked up for removal.
 */
#include "skills/bullets/BulletMgr.h"

#include "engine/app/Time.h"
#include "fight/UpdateMgr.h"
#include "frame/ObjectPoolMgr.h"
#include "skills/bullets/FlyingObject.h"

namespace kestrun {

REGISTER_CLASS(BulletMgr);

void BulletMgr::WhenCreated() {
    InstanceSlot<BulletMgr>() = this;
    // Shots mean nothing to each other, and a volley would report every pair.
    Use<Physics>().IgnoreLayers("HeroBullet", "HeroBullet");
    Use<Physics>().IgnoreLayers("HeroBullet", "MonsterBullet");
}

FlyingObject& BulletMgr::GenarateBullet(std::string_view bullet, Vec2 position) {
    ObjectPoolMgr& pool = ObjectPoolMgr::Instance();
    const ObjectPoolMgr::Kind kind = pool.KindOf(bullet);
    Node& node = pool.GetObject(kind, false);
    FlyingObject& flying = node.Get<FlyingObject>();
    // Remembered so that `DestroyBullet` can return the object to the pool it came from.
    flying.poolKind = kind;
    node.SetParent(GetNode());
    node.SetWorldPosition(position);
    // Activated only after parent and position are set, so that it does not become active at its
    // previous place.
    node.SetActive(true);
    flying.isAlive = true;
    vecBulletAlive.push_back(flying);
    return flying;
}

void BulletMgr::DestroyBullet(FlyingObject& bullet) {
    // A second call must stop here: the search would find nothing, and erasing at the end iterator
    // is undefined.
    if (!std::exchange(bullet.isAlive, false))
        return;
    vecBulletAlive.erase(std::ranges::find(vecBulletAlive, Ref<FlyingObject>(bullet)));
    ObjectPoolMgr::Instance().SetObject(bullet.poolKind, bullet.GetNode());
}

void BulletMgr::IUpdate() {
    if (UpdateMgr::bIsPause())
        return;
    // Auras and drones are destroyed with the actor that carries them.
    std::erase_if(vecBulletAlive, [](Ref<FlyingObject> bullet) { return !bullet; });
    const float dt = Time::Delta();
    // Goes by index and reads the size anew, because an update may add bullets or remove them,
    // which would invalidate iterators. Bullets added on the way are updated in the same frame.
    for (std::size_t i = 0; i < vecBulletAlive.size(); ++i)
        vecBulletAlive[i]->IUpdate(dt);
}

void BulletMgr::Clear() {
    // The list is emptied before anything is destroyed, and each flag cleared first, so a
    // `DestroyBullet` call in between returns early and leaves this loop alone.
    for (const Ref<FlyingObject> bullet : std::exchange(vecBulletAlive, {})) {
        if (!bullet)
            continue;
        bullet->isAlive = false;
        ObjectPoolMgr::Instance().DestroyObj(bullet->GetNode());
    }
}

} // namespace kestrun
