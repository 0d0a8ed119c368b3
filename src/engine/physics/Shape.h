#pragma once

#include "engine/physics/Outline.h"
#include "engine/scene/Component.h"

namespace kestrun {

class Body;
class ContactListener;
struct SolverFixture;

/// An area that physics knows of, on its node's layer. It moves, scales and turns with the node. A solid shape belongs
/// to the nearest `Body` at or above its node when it is switched on, and is static without one. A trigger stops
/// nothing and needs no body. Shapes of the same body never meet.
///
/// Attributes: `trigger`, `shapeOffset`.
class Shape : public Component {
public:
    void Bind(Binder& layout) override;
    void CopyState(const Component& original) override;

    /// Where its node has it now.
    virtual Outline WorldOutline() const = 0;
    Vec2 ClosestPoint(Vec2 point) const { return WorldOutline().ClosestPoint(point); }
    bool HasTag(std::string_view tag) const { return GetNode().tag == tag; }
    /// From now on the two pass through each other unheard, also after being pooled.
    void Ignore(Shape& other);

    bool isTrigger = false;
    /// Of the centre, in the node's own space.
    Vec2 offset;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class Contacts;
    friend class Physics;

    struct Listener {
        Ref<Component> component;
        ContactListener* ear;
    };

    bool Ignores(const Shape& other) const;
    void RefreshListeners();
    /// Takes up what the listeners have noted since.
    void RefreshDeafness();

    std::size_t place = 0;
    /// To itself, made as it is switched on: the grid and the contacts name it at every step, and a handle made afresh
    /// looks the object up.
    Ref<Shape> handle;
    /// New each time the shape is switched on, and 0 while it is off: a pooled object comes back as a stranger.
    std::uint32_t life = 0;
    int layer = 0;
    bool hasLookedForBody = false;
    Ref<Body> body;

    SolverFixture* fixture = nullptr;
    /// The body that has the fixture; null for a static one.
    Body* carrier = nullptr;
    Outline fixtureOutline;

    std::vector<Ref<Shape>> ignored;
    std::vector<Listener> listeners;
    /// The `ContactEvent`s that none of the listeners hears, so that the contacts need not look for them.
    std::uint8_t deafTo = 0xff;
    /// The node's `AttachmentCount` when the listeners were last gathered.
    std::uint32_t attachmentsSeen = 0;
};

/// Attributes: `radius`, which grows with the larger of the node's two scales.
class CircleShape final : public Shape {
public:
    void Bind(Binder& layout) override;
    void CopyState(const Component& original) override;
    Outline WorldOutline() const override;

    float radius = 0.5f;
};

/// Attributes: `boxSize`.
class BoxShape final : public Shape {
public:
    void Bind(Binder& layout) override;
    void CopyState(const Component& original) override;
    Outline WorldOutline() const override;

    Vec2 size{1, 1};
};

} // namespace kestrun
