/*
 * Carries a rectangle of `size`, centred on the node, through the node's world placement to give
 * its bounds there.
 */
#include "engine/render/Mask.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Binder.h"

namespace kestrun {

REGISTER_CLASS(Mask);

void Mask::Bind(Binder& layout) {
    layout.Value("size", size);
}

Rect Mask::Bounds() const {
    return BoundsOf(GetNode().World(), Rect::Around({}, size));
}

} // namespace kestrun
