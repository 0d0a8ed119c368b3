/*
 * Shows draw lists in an SDL window in one of two ways, chosen once in Presenter::For. Given a
 * capable accelerated renderer, atlas pages live in textures and each batch is sent as raw
 * geometry. Otherwise each list is rasterised into a bitmap and converted into the window's
 * surface. Both start a frame from opaque black, and a failed upload, batch or conversion throws
 * through Check.
 */
#include "engine/window/Presenter.h"

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasteriser.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace kestrun {
namespace {

using RendererHandle = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;
using TextureHandle = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

// Call it straight after the SDL call it judges, because a later failure would replace the error
// text.
void Check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
}

// The colours already contain their alpha, so the source factor is one. Half-transparent white is
// stored as 0.5 and gives 0.5 over black; multiplying by alpha again would give 0.25.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Keeps a texture for each atlas page and sends a batch at a time.
class CardPresenter final : public Presenter {
public:
    explicit CardPresenter(RendererHandle renderer) : renderer(std::move(renderer)) {}

    void Present(const DrawList& list) override {
        // Comes first, because the batches below look up their textures in `pages` by index.
        Upload(list.GetAtlas());
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        for (const DrawList::Batch& batch : list.Batches()) {
            // SDL gets pointers into the batch's first vertex and steps by the size of a whole
            // vertex. The indices therefore count from that vertex, not from the start of the
            // list.
            const DrawList::Vertex& first = list.Vertices()[batch.firstVertex];
            constexpr int stride = sizeof first;
            Check(SDL_RenderGeometryRaw(renderer.get(), pages[batch.page].texture.get(), &first.position.x, stride,
                                        reinterpret_cast<const SDL_Color*>(first.color.data()), stride, &first.texel.x,
                                        stride, batch.vertexCount, &list.Indices()[batch.firstIndex], batch.indexCount,
                                        sizeof(int)) == 0);
        }
        SDL_RenderPresent(renderer.get());
    }

private:
    struct Page {
        TextureHandle texture;
        // How many of the atlas page's filled areas the texture already has. This relies on areas
        // only being appended within one generation.
        std::size_t uploadedAreas = 0;
    };

    void Upload(const Atlas& atlas) {
        // A new generation makes the old textures worthless, so all pages are made and filled
        // again.
        if (std::exchange(generation, atlas.Generation()) != atlas.Generation())
            pages.clear();
        for (std::size_t i = 0; i < atlas.Pages().size(); ++i) {
            const auto& [bitmap, filled] = atlas.Pages()[i];
            // `pages` grows by one at a time, so an index equal to its size means the texture is
            // missing. The new page starts at zero uploaded areas, and the loop below fills it.
            if (i == pages.size())
                pages.push_back({MakeTexture(bitmap)});
            // `next` refers to the stored counter, so progress lasts between frames: with 3 of 5
            // areas uploaded, only those at index 3 and 4 are sent. An area whose upload throws is
            // not counted.
            for (std::size_t& next = pages[i].uploadedAreas; next < filled.size(); ++next) {
                const SDL_Rect area{filled[next].x, filled[next].y, filled[next].width, filled[next].height};
                // The pixels start inside the bitmap, so the pitch is a full bitmap row and not
                // the width of the area.
                Check(SDL_UpdateTexture(pages[i].texture.get(), &area, &bitmap.At(area.x, area.y),
                                        bitmap.width * sizeof(Pixel)) == 0);
            }
        }
    }

    TextureHandle MakeTexture(const Bitmap& bitmap) const {
        TextureHandle texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                bitmap.width, bitmap.height),
                              SDL_DestroyTexture);
        Check(texture != nullptr);
        SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture;
    }

    // Must stay declared before `pages`: members are destroyed in reverse order, and the textures
    // have to go before their renderer.
    RendererHandle renderer;
    std::vector<Page> pages;
    int generation = -1;
};

/// The library's own software renderer neither filters nor blends premultiplied colour, so this uses ours.
class SoftwarePresenter final : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window* window) : window(window) {}

    void Present(const DrawList& list) override {
        // Fetched for each frame, since a resize makes the former surface invalid.
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        Check(surface != nullptr);
        Bitmap frame(surface->w, surface->h, {0, 0, 0, 255});
        Rasterise(list, frame);
        Check(SDL_ConvertPixels(frame.width, frame.height, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                                frame.width * sizeof(Pixel), surface->format->format, surface->pixels,
                                surface->pitch) == 0);
        // This fails while a resize is under way, and the next frame makes up for it.
        SDL_UpdateWindowSurface(window);
    }

private:
    SDL_Window* window;
};

bool CanDrawLists(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // The card must hold a whole shared atlas page in one texture, and its driver must accept the
    // custom blend, which not every SDL backend does.
    return SDL_GetRendererInfo(renderer, &info) == 0 &&
           std::min(info.max_texture_width, info.max_texture_height) >= Atlas::sharedPageSize &&
           SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) == 0;
}

} // namespace

std::unique_ptr<Presenter> Presenter::For(SDL_Window* window) {
    RendererHandle renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                            SDL_DestroyRenderer);
    if (renderer && CanDrawLists(renderer.get()))
        return std::make_unique<CardPresenter>(std::move(renderer));
    // A renderer that was turned down is destroyed on return. SoftwarePresenter's constructor
    // touches no surface, so the window is not used both ways at once.
    return std::make_unique<SoftwarePresenter>(window);
}

} // namespace kestrun
