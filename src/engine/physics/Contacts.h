#pragma once

#include "engine/base/Ref.h"
#include "engine/physics/ContactListener.h"

namespace kestrun {

class Shape;

/// One life of a shape: from being switched on to being switched off.
struct ShapeLife {
    Ref<Shape> shape;
    std::uint32_t number = 0;
};

/// Gathers the contacts of a physics step and then tells the listeners: exits, then collisions, then enters and stays,
/// each in the order in which the shapes were switched on.
class Contacts {
public:
    static ShapeLife LifeOf(Shape& shape);
    /// Null once that life has ended.
    static Shape* Living(const ShapeLife& life);

    void AddOverlap(Shape& first, Shape& second) { overlaps.push_back(MakePair(first, second)); }
    void AddCollision(Shape& first, Shape& second) { collisions.push_back(MakePair(first, second)); }
    void Deliver();

private:
    struct Side {
        ShapeLife life;
        /// The shape's, as the contact was found: its listeners are gathered only at the start of a step.
        std::uint8_t deafTo;
    };
    struct Pair {
        std::uint64_t Key() const { return std::uint64_t{older.life.number} << 32 | younger.life.number; }
        bool operator<(const Pair& other) const { return Key() < other.Key(); }

        Side older;
        Side younger;
    };

    static Pair MakePair(Shape& first, Shape& second);
    /// Passes over a side whose listeners were deaf to the event when the contact was found. An exit can come a step
    /// later, when the listeners may have changed.
    static void TellBoth(const Pair& pair, ContactEvent event);
    static void Tell(const ShapeLife& hearer, const ShapeLife& other, ContactEvent event);
    static void Call(ContactListener& ear, ContactEvent event, Shape& other);

    std::vector<Pair> overlaps;
    std::vector<Pair> lastOverlaps;
    std::vector<Pair> parted;
    std::vector<Pair> collisions;
};

} // namespace kestrun
