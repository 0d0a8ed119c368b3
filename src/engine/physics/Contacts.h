#pragma once

#include "engine/base/Ref.h"

namespace kestrun {

class ContactListener;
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
    using Event = void (ContactListener::*)(Shape&);

    struct Pair {
        std::uint64_t Key() const { return std::uint64_t{older.number} << 32 | younger.number; }
        bool operator<(const Pair& other) const { return Key() < other.Key(); }

        ShapeLife older;
        ShapeLife younger;
    };

    static Pair MakePair(Shape& first, Shape& second);
    static void TellBoth(const Pair& pair, Event event);
    static void Tell(const ShapeLife& hearer, const ShapeLife& other, Event event);

    std::vector<Pair> overlaps;
    std::vector<Pair> lastOverlaps;
    std::vector<Pair> parted;
    std::vector<Pair> collisions;
};

} // namespace kestrun
