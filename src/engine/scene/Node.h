#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestrun {

class Component;
struct Element;

/// An object of the scene: a name, a placement relative to its parent, ordered children, and components that give it
/// looks and behaviour. Its parent owns it. Hold it by `Ref<Node>`; a pointer or reference is good for this frame only.
class Node final : public Object {
public:
    Node(const Node&) = delete;
    ~Node() override;

    /// Without a parent the node is a root of the current scene.
    static Node& Create(std::string name, Ref<Node> parent = {});
    /// Removes the node and all below it at the end of the frame.
    void Destroy();
    void DestroyChildren();
    /// Whether `Destroy` has been called on this node.
    bool IsDoomed() const { return doomed; }

    std::string name;
    std::string tag;
    /// From `Scene::LayerId`.
    int layer = 0;
    /// A persistent root survives scene loads.
    bool persistent = false;

    // The tree
    /// Null for a root.
    Node* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// The node becomes the last child; with no parent, a root.
    void SetParent(Ref<Node> newParent, bool keepWorldPlacement = false);
    const std::vector<Node*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Follows child names separated by "/"; ".." is the parent. Null on a miss.
    Node* Find(std::string_view path);
    /// As `Find`, but a miss throws.
    Node& At(std::string_view path);
    /// The nearest node of that name at any depth below this one, or null.
    Node* FindDescendant(std::string_view descendantName) const;
    bool IsWithin(const Node& ancestor) const;
    /// The names from the root down, separated by "/".
    std::string Path() const;

    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself and through all its ancestors.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    // Placement: plain names are relative to the parent.
    Vec2 Position() const { return position; }
    float Rotation() const { return rotation; }
    Vec2 Scale() const { return scale; }
    void SetPosition(Vec2 value);
    void SetRotation(float degrees);
    void SetScale(Vec2 value);
    void SetScale(float value) { SetScale({value, value}); }
    const Affine& World() const {
        if (worldIsStale)
            RefreshWorld();
        return world;
    }
    Vec2 WorldPosition() const { return World().origin; }
    float WorldRotation() const;
    Vec2 WorldScale() const;
    void SetWorldPosition(Vec2 value);
    void SetWorldRotation(float degrees);

    // Components. `T` may be a base class or an interface.
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// How many components the node has ever been given: a cheap way to notice a new one.
    std::uint32_t AttachmentCount() const { return attachmentCount; }
    template <class T>
    T* TryGet() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }
    /// Throws if there is none.
    template <class T>
    T& Get() const {
        if (T* component = TryGet<T>())
            return *component;
        ThrowMissing(typeid(T));
    }
    template <class T>
    T& GetOrAdd() {
        T* component = TryGet<T>();
        return component ? *component : Add<T>();
    }
    /// Searches this node, then upwards.
    template <class T>
    T* FindInParents() const {
        T* component = TryGet<T>();
        return component || !parent ? component : parent->FindInParents<T>();
    }
    /// Searches this node, then depth first, inactive nodes too.
    template <class T>
    T* FindInChildren() const {
        T* component = TryGet<T>();
        for (std::size_t i = 0; !component && i < children.size(); ++i)
            component = children[i]->FindInChildren<T>();
        return component;
    }
    template <class T>
    std::vector<Ref<T>> AllInChildren() {
        std::vector<Ref<T>> found;
        Visit([&found](Node& node) {
            if (T* component = node.TryGet<T>())
                found.push_back(component);
        });
        return found;
    }
    /// Calls `visit` on this node and, depth first, on all below it.
    template <class Function>
    void Visit(const Function& visit) {
        visit(*this);
        for (std::size_t i = 0; i < children.size(); ++i)
            children[i]->Visit(visit);
    }

private:
    friend class Scene;
    friend class Component;
    friend class Templates;

    Node() = default;

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void RefreshWorld() const;
    void MarkWorldStale();
    void MarkChildrenStale();
    void RefreshActive();
    void MarkActive(bool value);
    void SyncComponents();

    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::uint32_t attachmentCount = 0;
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    mutable Affine world;
    mutable bool worldIsStale = true;
    /// Whether a child has worked out its world placement since the children were last marked.
    mutable bool hasFreshChild = false;
    bool activeSelf = true;
    bool active = true;
    bool doomed = false;
    bool underConstruction = false;
    /// What the node was made from, if it came from a template.
    std::shared_ptr<const Element> source;
};

} // namespace kestrun
