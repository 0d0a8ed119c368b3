#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace kestrun {

class DrawList;
class Mask;

/// A place in the world's drawing order. Among the members of one sorting group, or of none, higher orders cover lower
/// ones; at the same order those sorted by y cover the others, the lowest on the screen in front; the rest are drawn in
/// the order they were enabled.
///
/// Attributes: `order`, `sortByY`.
class Sorted : public Component {
public:
    void Bind(Binder& layout) override;
    void CopyState(const Component& original) override;

    int sortingOrder = 0;
    bool sortByY = false;
};

/// Makes everything on and below its node take a single place in the drawing order.
class SortingGroup final : public Sorted {
private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// The base of whatever the camera sees: sprites, figures, particles. It is drawn while it is enabled, so a subclass
/// that overrides `Bind`, `WhenEnabled` or `WhenDisabled` calls this class's too. Below an `Overlay` the camera passes
/// it over, and the overlay calls `Draw` when it sees fit.
///
/// Attributes: `mask` (the id of a `Mask`, such as "../mask").
class Drawable : public Sorted {
public:
    void Bind(Binder& layout) override;

    /// The list's space is the one that the node's world placement leads to. Must not change the scene.
    virtual void Draw(DrawList& list) = 0;
    /// A box in that space that holds all it draws; when the camera cannot see the box, `Draw` is skipped.
    virtual Rect Bounds() const = 0;

    Ref<Mask> mask;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class Stage;

    int slot = -1;
};

/// The root of something drawn over the world in canvas units: the user interface. Overlays are drawn by `order`, and
/// then in the order they were enabled. A subclass that overrides a hook calls this class's too.
class Overlay : public Component {
public:
    void Bind(Binder& layout) override;

    /// Called only for frames that somebody will see.
    virtual void Draw(DrawList& list) = 0;

    /// Counts from the next time that the overlay is enabled.
    int order = 0;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace kestrun
