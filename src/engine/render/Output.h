#pragma once

#include "engine/app/App.h"
#include "engine/render/Viewport.h"

namespace kestrun {

class DrawList;

/// Where the app's frames go. This one has a size but shows nothing, so frames are not even listed: it serves tests and
/// tools, which can still ask the renderer for a screenshot. The desktop provides a window instead.
class Output : public Service {
public:
    Output() = default;
    Output(int width, int height) : viewport(Viewport::Fit(width, height)) {}

    const Viewport& GetViewport() const { return viewport; }
    /// 720 wide, 1280 to 1600 tall. It changes when the window is resized.
    Vec2 CanvasSize() const { return viewport.canvasSize; }

    virtual bool IsVisible() const { return false; }
    virtual void Present(const DrawList&) {}

protected:
    Viewport viewport;
};

} // namespace kestrun
