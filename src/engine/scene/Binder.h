#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

#include <initializer_list>
#include <utility>

namespace kestrun {

/// The side of a button that `Binder::Click` needs.
class Clickable {
public:
    Signal<> clicked;

protected:
    ~Clickable() = default;
};

/// Hands a component the values of its element and the nodes below it, during `Component::Bind`.
///
/// An `id` names the nearest node of that name at any depth below the component's own; "list/title" searches in steps,
/// "." is the own node and ".." its parent. A miss throws.
class Binder {
public:
    Binder(Node& node, const Element* element) : node(node), element(element) {}

    /// `T` is `Node` or a component class.
    template <class T>
    void Field(std::string_view id, Ref<T>& field) {
        field = Part<T>(Require(id));
    }
    /// Leaves the field empty if the layout has no such node.
    template <class T>
    void OptionalField(std::string_view id, Ref<T>& field) {
        Node* found = Find(id);
        field = found ? Ref<T>(Part<T>(*found)) : Ref<T>();
    }
    /// Every node below that has this id, in the layout's order.
    template <class T>
    void Fields(std::string_view id, std::vector<Ref<T>>& fields) {
        fields.clear();
        for (Node* found : FindAll(id))
            fields.push_back(Part<T>(*found));
    }
    /// `handler` is a method of `owner`, or a function.
    template <class T, class Handler>
    void Click(std::string_view id, T* owner, Handler handler) {
        Require(id).Get<Clickable>().clicked.Add(owner, std::move(handler));
    }

    // These read an attribute. Without it they leave the field alone and give false.
    bool Value(std::string_view name, std::string& field) const;
    bool Value(std::string_view name, bool& field) const;
    bool Value(std::string_view name, int& field) const;
    bool Value(std::string_view name, float& field) const;
    /// "x y", or one number for both.
    bool Value(std::string_view name, Vec2& field) const;
    /// As `Theme::Colour`.
    bool Value(std::string_view name, Color& field) const;
    /// Separated by blanks.
    bool Value(std::string_view name, std::vector<float>& field) const;
    bool Value(std::string_view name, std::vector<std::string>& field) const;
    /// One of a list of words, each standing for a value.
    template <class T>
    bool Choice(std::string_view name, T& field,
                std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> choices) const {
        std::string word;
        if (!Value(name, word))
            return false;
        for (const auto& [choice, value] : choices) {
            if (choice == word) {
                field = value;
                return true;
            }
        }
        ThrowBadValue(name, word);
    }

    /// Binders for the child elements with this lower-case tag.
    std::vector<Binder> Data(std::string_view tag) const;
    /// Null for a component that was added by code.
    const Element* Source() const { return element; }

    Node* Find(std::string_view id) const;
    Node& Require(std::string_view id) const;

private:
    template <class T>
    static T& Part(Node& found) {
        if constexpr (std::is_same_v<T, Node>)
            return found;
        else
            return found.Get<T>();
    }
    std::vector<Node*> FindAll(std::string_view id) const;
    template <class T, class Parser>
    bool Read(std::string_view name, T& field, Parser parse) const;
    [[noreturn]] static void ThrowBadValue(std::string_view name, std::string_view value);

    Node& node;
    const Element* element;
};

} // namespace kestrun
