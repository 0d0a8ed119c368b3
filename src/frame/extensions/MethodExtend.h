#pragma once

#include "engine/scene/Component.h"

#include <algorithm>

namespace kestrun {

/// Small helpers on nodes, lists and texts. The searches leave out the node itself and find nothing below one that is
/// gone. They test all of a node's children first, and then search the whole of each child in turn.
class MethodExtend {
public:
    MethodExtend() = delete;

    static Node* GetChildGameObjectByName(Ref<Node> go, std::string_view name) {
        return Search(go, [name](Node& node) { return node.name == name; });
    }
    /// Passes over nodes of that name that have no `T`.
    template <class T>
    static T* GetChildComponentByName(Ref<Node> go, std::string_view name) {
        const Node* found = Search(go, [name](Node& node) { return node.name == name && node.TryGet<T>(); });
        return found ? found->TryGet<T>() : nullptr;
    }
    /// Appends the `T` of every descendant, whatever its name.
    template <class T>
    static void GetAllChildComponentByName(Ref<Node> go, std::vector<Ref<T>>& list) {
        Search(go, [&list](Node& node) {
            if (T* component = node.TryGet<T>())
                list.push_back(component);
            return false;
        });
    }
    /// Removes the first `T`, or all of them, at the frame's end. False if there is none.
    template <class T>
    static bool RemoveComponent(Node& go, bool all = false) {
        bool removed = false;
        for (const auto& component : go.Components()) {
            if (dynamic_cast<T*>(component.get()) && (!std::exchange(removed, true) || all))
                component->Remove();
        }
        return removed;
    }

    /// -1 if no element passes.
    static int FindIndex(const auto& array, auto func) {
        const auto found = std::ranges::find_if(array, func);
        return found == std::ranges::end(array) ? -1 : static_cast<int>(found - std::ranges::begin(array));
    }
    /// The type's default if no element passes.
    template <class Array>
    static std::ranges::range_value_t<Array> Find(const Array& array, auto func) {
        const int index = FindIndex(array, func);
        return index < 0 ? std::ranges::range_value_t<Array>() : array[index];
    }
    template <class T>
    static void AddNoRepeat(std::vector<T>& list, std::type_identity_t<T> element) {
        if (std::ranges::find(list, element) == list.end())
            list.push_back(std::move(element));
    }

    /// Goes on until none is left, so it also replaces what a replacement has formed. Throws if `to` contains `from`.
    static std::string ReplaceAll(std::string_view str, std::string_view from, std::string_view to);

private:
    static Node* Search(Ref<Node> go, const std::function<bool(Node&)>& matches);
};

} // namespace kestrun
