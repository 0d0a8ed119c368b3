/*
 * Turns circles and boxes on nodes into world outlines, and keeps the state that both kinds share.
 * Enabling hands a shape to `Physics` and disabling takes it back, while a new ignored pair makes
 * `Physics` drop one of the two fixtures. The listeners on the node are cached, and a mask of the
 * events that none of them hears is worked out from that cache.
 */
#include "engine/physics/Shape.h"

#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Binder.h"

namespace kestrun {

REGISTER_CLASS(CircleShape);
REGISTER_CLASS(BoxShape);

void Shape::Bind(Binder& layout) {
    layout.Value("trigger", isTrigger);
    layout.Value("shapeOffset", offset);
}

void Shape::CopyState(const Component& original) {
    isTrigger = static_cast<const Shape&>(original).isTrigger;
    offset = static_cast<const Shape&>(original).offset;
}

void Shape::Ignore(Shape& other) {
    if (Ignores(other))
        return;
    // A whole crowd ignores the same shape: with each pair on the shorter list, no list grows long.
    const bool keepHere = ignored.size() <= other.ignored.size();
    Shape& keeper = keepHere ? *this : other;
    std::erase(keeper.ignored, nullptr);
    keeper.ignored.push_back(keepHere ? other : *this);
    // `AddFixture` notes whether a shape has exceptions only as the fixture is made. One made
    // while the list was still empty would never lead the solver to ask `MayTouch`. The keeper's
    // alone is enough, as one flag of the pair suffices.
    Use<Physics>().DropFixture(keeper);
}

bool Shape::Ignores(const Shape& other) const {
    const auto lists = [](const Shape& keeper, const Shape& shape) {
        return std::ranges::find(keeper.ignored, &shape, &Ref<Shape>::Get) != keeper.ignored.end();
    };
    return lists(*this, other) || lists(other, *this);
}

void Shape::WhenEnabled() {
    Use<Physics>().Add(*this);
}

void Shape::WhenDisabled() {
    Use<Physics>().Remove(*this);
}

void Shape::RefreshListeners() {
    const Node& own = GetNode();
    // An unchanged count leaves the mask alone too, so a listener that alters its own `deafTo`
    // needs `RefreshDeafness`.
    if (std::exchange(attachmentsSeen, own.AttachmentCount()) == own.AttachmentCount())
        return;
    listeners.clear();
    for (const auto& component : own.Components()) {
        if (auto* ear = dynamic_cast<ContactListener*>(component.get()))
            listeners.push_back({component.get(), ear});
    }
    RefreshDeafness();
}

void Shape::RefreshDeafness() {
    // Only events to which all are deaf survive: masks 0b011 and 0b110 leave 0b010. Without
    // listeners every bit stays set.
    deafTo = 0xff;
    for (const Listener& listener : listeners) {
        if (listener.component)
            deafTo &= listener.ear->deafTo;
    }
}

void CircleShape::Bind(Binder& layout) {
    Shape::Bind(layout);
    layout.Value("radius", radius);
}

void CircleShape::CopyState(const Component& original) {
    Shape::CopyState(original);
    radius = static_cast<const CircleShape&>(original).radius;
}

Outline CircleShape::WorldOutline() const {
    const Affine& world = GetNode().World();
    // Axes of lengths 2 and 3 give the root of max(4, 9), so a radius of 0.5 becomes 1.5.
    const float scale = std::sqrt(std::max(world.xAxis.SquaredLength(), world.yAxis.SquaredLength()));
    return Outline::Circle(world.Point(offset), radius * scale);
}

void BoxShape::Bind(Binder& layout) {
    Shape::Bind(layout);
    layout.Value("boxSize", size);
}

void BoxShape::CopyState(const Component& original) {
    Shape::CopyState(original);
    size = static_cast<const BoxShape&>(original).size;
}

Outline BoxShape::WorldOutline() const {
    const Affine& world = GetNode().World();
    const Vec2 scale{world.xAxis.Length(), world.yAxis.Length()};
    // A node scaled to zero width has no direction left, and dividing by its length would give
    // NaN.
    return Outline::Box(world.Point(offset), size * scale, scale.x > 0 ? world.xAxis / scale.x : Vec2{1, 0});
}

} // namespace kestrun
