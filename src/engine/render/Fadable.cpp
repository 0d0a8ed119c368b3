/*
 * Walks a node's components from last to first, stops at the first fadable one, and goes down into
 * the children only where it finds none.
 */
#include "engine/render/Fadable.h"

#include "engine/scene/Component.h"

namespace kestrun {

void Fadable::SetAlphaOf(Node& node, float alpha) {
    const auto& components = node.Components();
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
        if (auto* fadable = dynamic_cast<Fadable*>(component->get()))
            return fadable->SetAlpha(alpha);
    }
    for (Node* child : node.Children())
        SetAlphaOf(*child, alpha);
}

} // namespace kestrun
