/*
 * Looks the picture up while the layout is bound, then passes it to the renderer when the node
 * starts.
 */
#include "engine/render/Preloader.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Binder.h"

namespace kestrun {

REGISTER_CLASS(Preloader);

void Preloader::Bind(Binder& layout) {
    if (std::string path; layout.Value("preload", path))
        picture = Picture::Load(path);
}

void Preloader::WhenStarted() {
    Use<Renderer>().PreloadForCanvas(picture);
}

} // namespace kestrun
