#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Output.h"
#include "engine/render/PictureData.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Stage.h"

#include <utility>

namespace kestrun {
namespace {

/// While a window's edge is being dragged, the old rasters are stretched.
constexpr int framesToSettle = 8;
/// A scene that needs more than the atlas should hold must not be rasterised again every frame.
constexpr int minFramesBetweenClears = 600;
/// A scene that preloads gets at least the rest of the shared page.
constexpr float maxLoadBeforePreload = 0.5f;
/// Half the view's height, for art that is preloaded before there is a camera.
constexpr float usualOrthographicSize = 10;

} // namespace

Renderer::Renderer()
    : atlas(std::make_unique<Atlas>()), list(std::make_unique<DrawList>(*atlas)), stage(std::make_unique<Stage>()) {}

Renderer::~Renderer() = default;

void Renderer::OnPhase(Phase phase) {
    if (phase == Phase::Draw)
        Present();
}

void Renderer::Present() {
    if (Output& output = Use<Output>(); output.IsVisible())
        output.Present(ListFrame());
}

const DrawList& Renderer::ListFrame() {
    const Viewport& viewport = Use<Output>().GetViewport();
    TendAtlas(viewport.scale);
    list->Begin(viewport);
    stage->List(*list);
    return *list;
}

Bitmap Renderer::Screenshot() {
    const Viewport& viewport = Use<Output>().GetViewport();
    Bitmap screenshot(viewport.width, viewport.height, {0, 0, 0, 255});
    Rasterise(ListFrame(), screenshot);
    return screenshot;
}

void Renderer::Preload(std::span<const Picture> pictures) {
    const Output& output = Use<Output>();
    if (!output.IsVisible())
        return;
    const Viewport& viewport = output.GetViewport();
    if (atlas->Load() > maxLoadBeforePreload || atlas->Scale() != viewport.scale)
        ClearAtlas(viewport.scale);

    const Ref<Camera> camera = Camera::Main();
    const float viewHeight = 2 * (camera ? camera->orthographicSize : usualOrthographicSize) * artPixelsPerUnit;
    const float zoom = viewport.canvasSize.y * viewport.scale / viewHeight;
    for (const Picture picture : pictures) {
        if (picture)
            picture.data->Region(*atlas, zoom * zoom, Look::Normal);
    }
}

void Renderer::PreloadForCanvas(Picture picture) {
    if (picture && Use<Output>().IsVisible())
        picture.data->Region(*atlas, atlas->Scale() * atlas->Scale(), Look::Normal);
}

void Renderer::TendAtlas(float scale) {
    framesAtScale = std::exchange(lastScale, scale) == scale ? std::min(framesAtScale + 1, framesToSettle) : 0;
    framesSinceClear = std::min(framesSinceClear + 1, minFramesBetweenClears);
    const bool resized = atlas->Scale() != scale && (framesAtScale == framesToSettle || atlas->Pages().empty());
    const bool full = atlas->Load() > 1 && framesSinceClear == minFramesBetweenClears;
    if (resized || full)
        ClearAtlas(scale);
}

void Renderer::ClearAtlas(float scale) {
    atlas->Clear(scale);
    framesSinceClear = 0;
}

} // namespace kestrun
