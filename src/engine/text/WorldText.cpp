/*
 * Shows a text at its node, through one layout that drawing and bounds share and that is made when
 * first needed. Setting the text drops the layout, so the next use makes a new one. The paint is
 * read at each draw and needs no new layout.
 */
#include "engine/text/WorldText.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Binder.h"

namespace kestrun {

REGISTER_CLASS(WorldText);

void WorldText::Bind(Binder& layout) {
    Drawable::Bind(layout);
    layout.Value("text", text);
    layout.Value("fontSize", fontSize);
    layout.Value("color", paint.color);
    layout.Value("outline", paint.outline);
    layout.Value("outlineColor", paint.outlineColor);
}

void WorldText::Draw(DrawList& list) {
    Layout().Draw(list, InArtPixels(GetNode().World()), {}, paint);
}

Rect WorldText::Bounds() const {
    // Twice the size holds the text under any alignment.
    return BoundsOf(InArtPixels(GetNode().World()), Rect::Around({}, Layout().Size() * 2));
}

void WorldText::SetText(std::string newText) {
    text = std::move(newText);
    laidOut.reset();
}

const TextLayout& WorldText::Layout() const {
    if (!laidOut)
        laidOut.emplace(text, TextStyle{.size = fontSize});
    return *laidOut;
}

} // namespace kestrun
