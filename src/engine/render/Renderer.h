#pragma once

#include "engine/app/App.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"

#include <memory>
#include <span>

namespace kestrun {

class Atlas;
class DrawList;
class Stage;

/// Lists what the camera sees, then the overlays, and hands the list to the output at the end of every frame that can
/// be seen. It lives as long as the app and owns the atlas.
class Renderer final : public Service {
public:
    Renderer();
    ~Renderer() override;

    void OnPhase(Phase phase) override;

    /// Puts the scene as it stands on the output, if that can be seen.
    void Present();
    /// Lists the scene as it stands, for the output's size. The list is good until the next call.
    const DrawList& ListFrame();
    /// Draws the scene as it stands at the output's size, without a display.
    Bitmap Screenshot();
    /// Rasterises world art ahead of its first use, while a scene loads. Does nothing in a run without a display.
    void Preload(std::span<const Picture> pictures);
    /// The same for a picture that the user interface shows at about its own size.
    void PreloadForCanvas(Picture picture);

    Stage& GetStage() { return *stage; }

private:
    /// Clears the atlas when it is full, or once the output has settled at another size.
    void TendAtlas(float scale);
    void ClearAtlas(float scale);

    std::unique_ptr<Atlas> atlas;
    std::unique_ptr<DrawList> list;
    std::unique_ptr<Stage> stage;
    float lastScale = 0;
    int framesAtScale = 0;
    int framesSinceClear = 0;
};

} // namespace kestrun
