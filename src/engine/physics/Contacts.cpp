#include "engine/physics/Contacts.h"

#include "engine/app/Failures.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Shape.h"

namespace kestrun {

ShapeLife Contacts::LifeOf(Shape& shape) {
    return {shape.handle, shape.life};
}

Shape* Contacts::Living(const ShapeLife& life) {
    Shape* shape = life.shape.Get();
    return shape && shape->life == life.number ? shape : nullptr;
}

void Contacts::Deliver() {
    std::sort(overlaps.begin(), overlaps.end());
    std::sort(collisions.begin(), collisions.end());
    parted.clear();
    std::set_difference(lastOverlaps.begin(), lastOverlaps.end(), overlaps.begin(), overlaps.end(),
                        std::back_inserter(parted));

    for (const Pair& pair : parted)
        TellBoth(pair, &ContactListener::OnTriggerExit);
    for (const Pair& pair : collisions)
        TellBoth(pair, &ContactListener::OnCollisionEnter);
    auto last = lastOverlaps.begin();
    for (const Pair& pair : overlaps) {
        while (last != lastOverlaps.end() && *last < pair)
            ++last;
        const bool stays = last != lastOverlaps.end() && last->Key() == pair.Key();
        TellBoth(pair, stays ? &ContactListener::OnTriggerStay : &ContactListener::OnTriggerEnter);
    }

    lastOverlaps.swap(overlaps);
    overlaps.clear();
    collisions.clear();
}

Contacts::Pair Contacts::MakePair(Shape& first, Shape& second) {
    return first.life < second.life ? Pair{LifeOf(first), LifeOf(second)} : Pair{LifeOf(second), LifeOf(first)};
}

void Contacts::TellBoth(const Pair& pair, Event event) {
    Tell(pair.older, pair.younger, event);
    Tell(pair.younger, pair.older, event);
}

void Contacts::Tell(const ShapeLife& hearer, const ShapeLife& other, Event event) {
    Shape* own = hearer.shape.Get();
    if (!own || !other.shape)
        return;
    for (const Shape::Listener& listener : own->listeners) {
        // Checked for each listener, since the one before may have pooled either object, and even spawned it anew.
        const bool isOn = own->life == hearer.number;
        const bool isDue = event == &ContactListener::OnTriggerExit ? isOn || own->life == 0 : isOn && Living(other);
        if (isDue && listener.component && listener.component->IsRunning())
            Guarded([&] { (listener.ear->*event)(*other.shape); });
    }
}

} // namespace kestrun
