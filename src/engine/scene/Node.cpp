/*
 * Keeps the tree of nodes, their active state and their world placement. Every change of the
 * active state first sets the flags of the whole subtree and then syncs its components, which run
 * the hooks. World placement is worked out on demand and cached: a fresh node has fresh ancestors,
 * and a stale one has no fresh descendants, so marking can stop early. `Destroy` only queues a
 * node; the scene deletes it later.
 */
#include "engine/scene/Node.h"

#include "engine/base/ClassRegistry.h"
#include "engine/base/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace kestrun {

Node::~Node() {
    for (Node* child : std::exchange(children, {}))
        delete child;
    // Each component leaves the list before it is deleted, so its destructor cannot find it
    // through the node.
    while (!components.empty()) {
        const auto last = std::move(components.back());
        components.pop_back();
    }
}

Node& Node::Create(std::string name, Ref<Node> parent) {
    Node& holder = parent ? *parent : Use<Scene>().Top();
    Node& node = *holder.children.emplace_back(new Node);
    node.name = std::move(name);
    node.parent = &holder;
    // `activeSelf` starts out true, so the holder alone decides.
    node.active = holder.active;
    return node;
}

void Node::Destroy() {
    if (!std::exchange(doomed, true))
        Use<Scene>().doomedNodes.push_back(this);
}

void Node::DestroyChildren() {
    for (Node* child : children)
        child->Destroy();
}

void Node::SetParent(Ref<Node> newParent, bool keepWorldPlacement) {
    Node& holder = newParent ? *newParent : Use<Scene>().Top();
    if (&holder == parent)
        return;
    // `IsWithin` counts the node itself, so this also refuses a node as its own parent.
    if (holder.IsWithin(*this))
        throw std::logic_error(fmt::format("{} cannot be put inside itself", Path()));
    if (keepWorldPlacement) {
        const Vec2 outerScale = holder.WorldScale();
        const Vec2 ownScale = WorldScale();
        position = holder.World().Inverse().Point(WorldPosition());
        rotation = WorldRotation() - holder.WorldRotation();
        // A world scale of 2 under a holder of 4 becomes 0.5. A zero cannot be divided out, so the
        // old relative scale stays.
        if (outerScale.x != 0 && outerScale.y != 0)
            scale = {ownScale.x / outerScale.x, ownScale.y / outerScale.y};
    }
    // `SiblingIndex` searches the old parent's list, so this must come before `parent` changes.
    parent->children.erase(parent->children.begin() + SiblingIndex());
    holder.children.push_back(this);
    parent = &holder;
    MarkWorldStale();
    RefreshActive();
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    siblings.erase(siblings.begin() + SiblingIndex());
    // The index counts places after the removal. Of three children two are left here, so an index
    // of 3 is clamped to 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(parent->ChildCount());
}

Node* Node::Find(std::string_view path) {
    Node* node = this;
    for (const std::string& step : Split(path, '/')) {
        const auto child = std::ranges::find(node->children, step, &Node::name);
        // At a root ".." is a miss, because `Parent` hides the scene's top node.
        node = step == ".." ? node->Parent() : child == node->children.end() ? nullptr : *child;
        if (!node)
            break;
    }
    return node;
}

Node& Node::At(std::string_view path) {
    if (Node* node = Find(path))
        return *node;
    throw std::out_of_range(fmt::format("{} has no \"{}\"", Path(), path));
}

Node* Node::FindDescendant(std::string_view descendantName) const {
    // Breadth first, which makes the first match the nearest. The queue grows during the walk, so
    // it is read by index.
    std::vector<Node*> queue = children;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->name == descendantName)
            return node;
        queue.insert(queue.end(), node->children.begin(), node->children.end());
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string Node::Path() const {
    return Parent() ? parent->Path() + '/' + name : name;
}

void Node::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

// All flags change before any hook runs, so that a hook sees the whole subtree in its new state.
void Node::RefreshActive() {
    const bool value = activeSelf && parent->active;
    if (value == active)
        return;
    MarkActive(value);
    SyncComponents();
}

void Node::MarkActive(bool value) {
    active = value;
    for (const auto& component : components) {
        if (!value)
            component->StopAllRoutines();
    }
    for (Node* child : children) {
        // A child that is switched off itself is inactive either way, and so is all below it.
        if (child->activeSelf)
            child->MarkActive(value);
    }
}

void Node::SyncComponents() {
    // By index, since a hook may attach components and so move the list.
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->Sync();
    // Hooks may move children about; nothing is deleted before the frame's end.
    for (Node* child : std::vector(children))
        child->SyncComponents();
}

void Node::SetPosition(Vec2 value) {
    position = value;
    // Nothing below a stale node is fresh, and the next `World` call picks up the new position.
    if (worldIsStale)
        return;
    // A move leaves the axes as they are, and a crowd moves several times a frame.
    world.origin = parent ? parent->world.Point(value) : value;
    MarkChildrenStale();
}

void Node::SetRotation(float degrees) {
    rotation = degrees;
    MarkWorldStale();
}

void Node::SetScale(Vec2 value) {
    scale = value;
    MarkWorldStale();
}

float Node::WorldRotation() const {
    return parent ? parent->WorldRotation() + rotation : rotation;
}

Vec2 Node::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

void Node::SetWorldPosition(Vec2 value) {
    // For a node that is not a root, `World` also refreshes the parent, which lets the next line
    // read its `world` directly.
    const bool isInWorldSpace = !Parent() || parent->World().IsIdentity();
    SetPosition(isInWorldSpace ? value : parent->world.Inverse().Point(value));
}

void Node::SetWorldRotation(float degrees) {
    // To face 90 under a parent at 30, the node turns to 60.
    SetRotation(degrees - parent->WorldRotation());
}

void Node::RefreshWorld() const {
    const Affine outer = parent ? parent->World() : Affine{};
    // Without a rotation the axes only need scaling, which saves the full product.
    world = rotation == 0 ? Affine{outer.xAxis * scale.x, outer.yAxis * scale.y, outer.Point(position)}
                          : outer * Affine::From(position, rotation, scale);
    worldIsStale = false;
    // Without this the parent's next change would not reach this node, as `MarkChildrenStale`
    // would skip the children.
    if (parent)
        parent->hasFreshChild = true;
}

void Node::MarkWorldStale() {
    if (!std::exchange(worldIsStale, true))
        MarkChildrenStale();
}

void Node::MarkChildrenStale() {
    if (!std::exchange(hasFreshChild, false))
        return;
    for (Node* child : children)
        child->MarkWorldStale();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    // The reference stays good if `Bind` or a hook attaches more, because the list holds pointers.
    Component& attached = *components.emplace_back(std::move(component));
    attached.node = this;
    ++attachmentCount;
    // During construction the component is only stored: `Bind` must come before any hook, and
    // `Sync` would do nothing yet.
    if (!underConstruction) {
        Binder binder(*this, nullptr);
        attached.BindBase(binder);
        attached.Bind(binder);
        attached.Sync();
    }
    return attached;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("{} has no {}", Path(), DescribeType(type)));
}

} // namespace kestrun
