#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace kestrun {

/// The pooled chest that an elite leaves behind. When the leader bumps into it, its window joins the popup queue.
class SpecialBox final : public Component, public ContactListener {
public:
    static constexpr std::string_view poolPath = "Map/1/SpecialBox";

    /// Takes one from the pool, places it, and tells the map, which points the way to it.
    static SpecialBox& Place(Vec2 position);

    void OnCollisionEnter(Shape& other) override;

private:
    bool isTrigger = false;
};

} // namespace kestrun
