/*
 * Maps between world and canvas, and moves the camera's node late in each frame. Enabling adds a
 * camera to the end of the stage's list and disabling takes it out, so Main falls back to the one
 * enabled before it. Both following and standing still end in MoveTo, where the extensions adjust
 * the position.
 */
#include "engine/render/Camera.h"

#include "engine/app/Time.h"
#include "engine/render/Output.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"
#include "engine/scene/Binder.h"

namespace kestrun {
namespace {

constexpr float lagLeftAfterDamping = 0.01f;

} // namespace

REGISTER_CLASS(Camera);

Ref<Camera> Camera::Main() {
    const std::vector<Ref<Camera>>& cameras = Use<Renderer>().GetStage().cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::Bind(Binder& layout) {
    layout.Value("orthographicSize", orthographicSize);
    layout.Value("background", background);
    layout.Value("damping", damping);
    if (std::string id; layout.Value("follow", id))
        layout.Field(id, target);
}

void Camera::Follow(Ref<Node> followed) {
    target = followed;
    if (target)
        MoveTo(target->WorldPosition());
}

Rect Camera::View() const {
    const Vec2 canvas = Use<Output>().CanvasSize();
    // The height is fixed and the width follows the canvas: with a size of 10 and a canvas of 1600
    // by 900, the view is about 35.6 by 20 units.
    return Rect::Around(GetNode().WorldPosition(), canvas * (2 * orthographicSize) / canvas.y);
}

Affine Camera::WorldToCanvas() const {
    const Vec2 canvas = Use<Output>().CanvasSize();
    const float zoom = canvas.y / (2 * orthographicSize);
    return {{zoom, 0}, {0, zoom}, canvas / 2 - GetNode().WorldPosition() * zoom};
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    const Rect view = View();
    return view.min + view.Size() * point;
}

void Camera::WhenEnabled() {
    Use<Renderer>().GetStage().cameras.push_back(this);
}

void Camera::WhenDisabled() {
    std::erase(Use<Renderer>().GetStage().cameras, Ref<Camera>(this));
}

void Camera::EachFrameLate() {
    const Vec2 position = GetNode().WorldPosition();
    // The power makes the lag independent of the frame rate: with a damping of 1, half a second
    // keeps 0.1 of it, and two such steps keep 0.01.
    const float lagKept = damping > 0 ? std::pow(lagLeftAfterDamping, Time::Delta() / damping) : 0;
    MoveTo(target ? Lerp(target->WorldPosition(), position, lagKept) : position);
}

void Camera::MoveTo(Vec2 position) {
    // Extensions run in component order, each starting from the result of the one before.
    for (const auto& component : GetNode().Components()) {
        const auto* extension = dynamic_cast<const CameraExtension*>(component.get());
        if (extension && extension->IsEnabled())
            position = extension->Adjust(position);
    }
    GetNode().SetWorldPosition(position);
}

} // namespace kestrun
