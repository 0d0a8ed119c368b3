#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <type_traits>

namespace kestrun {

/// A function that names its owner and does nothing once that owner is gone, or when it is empty. It may replace or
/// destroy itself while it runs. The function may take all the arguments or none:
///
///     Callback<int> a{this, &Bar::OnAmount};
///     Callback<int> b{this, [this] { Redraw(); }};
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function> &&
             (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>))
        Callback(Owner owner, Function function)
        : owner(owner) {
        if constexpr (std::is_invocable_v<Function&, Args...>)
            body = std::make_shared<Body>(std::move(function));
        else
            body = std::make_shared<Body>([function = std::move(function)](Args...) mutable { function(); });
    }

    template <class T, class Method>
    requires(std::is_invocable_v<Method, T*, Args...>&& std::is_member_function_pointer_v<Method>)
        Callback(T* object, Method method)
        : Callback(object, [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }) {}

    template <class T, class Method>
    requires(sizeof...(Args) > 0 && std::is_invocable_v<Method, T*> && std::is_member_function_pointer_v<Method>)
        Callback(T* object, Method method)
        : Callback(object, [object, method] { (object->*method)(); }) {}

    explicit operator bool() const { return body && owner; }
    Owner GetOwner() const { return owner; }

    void operator()(Args... args) const {
        if (!*this)
            return;
        const std::shared_ptr<Body> running = body;
        (*running)(std::forward<Args>(args)...);
    }

private:
    using Body = std::function<void(Args...)>;

    Owner owner;
    std::shared_ptr<Body> body;
};

/// Calls its listeners in the order in which they were added. Listeners may add, remove or destroy during a call.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(listeners, [](const auto& old) { return !old; });
        listeners.push_back(std::move(listener));
    }
    template <class T, class Function>
    void Add(T&& owner, Function function) {
        Add({std::forward<T>(owner), std::move(function)});
    }
    /// Replaces all listeners.
    template <class T, class Function>
    void Set(T&& owner, Function function) {
        Clear();
        Add(std::forward<T>(owner), std::move(function));
    }
    void Remove(Owner owner) {
        std::erase_if(listeners, [owner](const auto& listener) { return listener.GetOwner() == owner; });
    }
    void Clear() { listeners.clear(); }
    bool IsEmpty() const { return listeners.empty(); }

    void operator()(Args... args) const {
        const auto snapshot = listeners;
        for (const auto& listener : snapshot)
            listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners;
};

} // namespace kestrun
