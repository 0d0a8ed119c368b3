#pragma once

#include "engine/app/App.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/OutlineGrid.h"
#include "engine/physics/Solver.h"

#include <array>
#include <span>
#include <string_view>

namespace kestrun {

class Body;

/// A bit for each layer, by `Scene::LayerId`.
using LayerMask = std::uint32_t;

/// Moves the bodies, reports contacts and answers area queries. Nothing happens unless the game steps it:
///
///     for (timer += dt; timer >= Time::fixedStep; timer -= Time::fixedStep)
///         physics.Step();
///     physics.Interpolate(dt, timer);
///
/// Only solid shapes reach the solver. Triggers and queries use a grid of where every shape was after the last step.
class Physics final : public Service, private Solver::Referee {
public:
    /// Advances by `Time::fixedStep`, puts the nodes where their bodies are, and then tells the contact listeners.
    void Step();
    /// Shows each body where it was one step ago, which is smooth at any frame rate. Call it in every frame that is not
    /// paused, after the steps, with the time that they have left over.
    void Interpolate(float frameSeconds, float unsteppedSeconds);

    /// Looks the name up: keep the result.
    static LayerMask Mask(std::string_view layerName);
    /// From now on shapes of the two layers neither collide nor hear of each other.
    void IgnoreLayers(std::string_view first, std::string_view second);

    // These fill `found` with the shapes, triggers included, that overlap the area, and give their number. They see
    // shapes where the last step left them, and none that was switched on or off since. If more overlap than `found`
    // holds, it gets those nearest to the centre.
    int OverlapCircle(Vec2 centre, float radius, LayerMask layers, std::span<Ref<Shape>> found);
    int OverlapBox(Vec2 centre, Vec2 size, LayerMask layers, std::span<Ref<Shape>> found);
    bool AnyInCircle(Vec2 centre, float radius, LayerMask layers) const;

private:
    friend class Body;
    friend class Shape;

    struct Placed {
        ShapeLife life;
        bool isTrigger;
        bool listens;
    };
    /// A trigger where the last step left it, by its id in the grid.
    struct PlacedTrigger {
        std::uint32_t index;
        Outline outline;
    };
    struct Candidate {
        float squaredDistance;
        std::uint32_t index;
        auto operator<=>(const Candidate&) const = default;
    };

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Shape& shape);
    void Remove(Shape& shape);

    void Refresh(Shape& shape);
    void RefreshFixture(Shape& shape);
    void DropFixture(Shape& shape);
    void Solve();
    void FillGrid();
    void FindTriggerOverlaps();
    int Overlap(const Outline& area, LayerMask layers, std::span<Ref<Shape>> found);

    bool LayersMeet(int first, int second) const override;
    bool MayTouch(const Shape& first, const Shape& second) const override;
    void OnCollision(Shape& first, Shape& second) override;

    Solver solver{this};
    OutlineGrid grid;
    Contacts contacts;
    std::vector<Body*> bodies;
    std::vector<Shape*> shapes;
    /// The shapes as they were at the last step, by their id in the grid.
    std::vector<Placed> placed;
    std::vector<PlacedTrigger> placedTriggers;
    std::vector<Candidate> candidates;
    std::array<LayerMask, 32> ignoredLayers{};
    std::uint32_t lastLife = 0;
    bool frameHasStepped = false;
    float secondsSinceSteppedFrame = 0;
};

} // namespace kestrun
