/*
 * Turns the contacts of one step into listener calls. Deliver compares the sorted overlaps with
 * those of the step before to tell enter, stay and exit apart, and then keeps them for the next
 * comparison. Pairs hold life numbers beside the handles, so a shape that was pooled and switched
 * on anew is not mistaken for the one that made the contact.
 */
#include "engine/physics/Contacts.h"

#include "engine/app/Failures.h"
#include "engine/physics/Shape.h"

namespace kestrun {

ShapeLife Contacts::LifeOf(Shape& shape) {
    return {shape.handle, shape.life};
}

Shape* Contacts::Living(const ShapeLife& life) {
    Shape* shape = life.shape.Get();
    // A shape's life is 0 while it is off and a new number once it is on again, so an old record
    // matches neither.
    return shape && shape->life == life.number ? shape : nullptr;
}

void Contacts::Deliver() {
    // The set difference and the walk below need sorted lists; `lastOverlaps` was sorted a step
    // ago.
    std::sort(overlaps.begin(), overlaps.end());
    std::sort(collisions.begin(), collisions.end());
    parted.clear();
    std::set_difference(lastOverlaps.begin(), lastOverlaps.end(), overlaps.begin(), overlaps.end(),
                        std::back_inserter(parted));

    for (const Pair& pair : parted)
        TellBoth(pair, triggerExit);
    for (const Pair& pair : collisions)
        TellBoth(pair, collisionEnter);
    // Both lists ascend, so one pass is enough. With keys 3 and 7 before and 5 and 7 now, 3 has
    // parted, 5 enters and 7 stays.
    auto last = lastOverlaps.begin();
    for (const Pair& pair : overlaps) {
        while (last != lastOverlaps.end() && *last < pair)
            ++last;
        const bool stays = last != lastOverlaps.end() && last->Key() == pair.Key();
        TellBoth(pair, stays ? triggerStay : triggerEnter);
    }

    lastOverlaps.swap(overlaps);
    overlaps.clear();
    collisions.clear();
}

Contacts::Pair Contacts::MakePair(Shape& first, Shape& second) {
    const Side sides[] = {{LifeOf(first), first.deafTo}, {LifeOf(second), second.deafTo}};
    // Ordering by life gives a pair the same key whichever shape was found first.
    return first.life < second.life ? Pair{sides[0], sides[1]} : Pair{sides[1], sides[0]};
}

void Contacts::TellBoth(const Pair& pair, ContactEvent event) {
    const auto hears = [event](const Side& side) { return event == triggerExit || !(side.deafTo & event); };
    if (hears(pair.older))
        Tell(pair.older.life, pair.younger.life, event);
    if (hears(pair.younger))
        Tell(pair.younger.life, pair.older.life, event);
}

void Contacts::Tell(const ShapeLife& hearer, const ShapeLife& other, ContactEvent event) {
    Shape* own = hearer.shape.Get();
    if (!own || !other.shape)
        return;
    for (const Shape::Listener& listener : own->listeners) {
        // Checked for each listener, since the one before may have pooled either object, and even spawned it anew.
        const bool isOn = own->life == hearer.number;
        // An exit still reaches a hearer that is switched off, with life 0, but not one that has
        // begun another life. The other events need both lives to be going on.
        const bool isDue = event == triggerExit ? isOn || own->life == 0 : isOn && Living(other);
        if (!isDue || !listener.component || !listener.component->IsRunning())
            continue;
        Guarded([&] { Call(*listener.ear, event, *other.shape); });
        if (listener.ear->deafTo & event & ~own->deafTo)
            own->RefreshDeafness();
    }
}

void Contacts::Call(ContactListener& ear, ContactEvent event, Shape& other) {
    switch (event) {
    case triggerEnter:
        return ear.OnTriggerEnter(other);
    case triggerStay:
        return ear.OnTriggerStay(other);
    case triggerExit:
        return ear.OnTriggerExit(other);
    case collisionEnter:
        return ear.OnCollisionEnter(other);
    }
}

} // namespace kestrun
