#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <vector>

namespace kestrun {

/// Anything that can be held by a `Ref` or own a callback, timer, tween or routine. A copy is a new object with an
/// identity of its own. Objects belong to the main thread.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

private:
    template <class>
    friend class Ref;

    struct Slot {
        Object* object;
        std::uint32_t generation;
    };
    // Shared by all apps of a process, so that a handle left from one can never name an object of the next.
    static std::vector<Slot> slots;

    [[noreturn]] static void ThrowGone(const std::type_info& type);

    std::uint32_t slot;
    /// That of the slot while the object lives, kept here so that a handle can be made without looking it up.
    std::uint32_t generation;
};

/// A handle to an `Object`: it tests false once the object is gone, and throws if it is used then. `T` may be
/// forward-declared where the handle is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (const Object* base = object) {
            index = base->slot;
            generation = base->generation;
        }
    }
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(Derived& object) : Ref(static_cast<T*>(&object)) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : index(other.index), generation(other.generation) {}

    explicit operator bool() const { return generation != 0 && Object::slots[index].generation == generation; }
    /// Null once the object is gone.
    T* Get() const { return *this ? static_cast<T*>(Object::slots[index].object) : nullptr; }
    T* operator->() const {
        if (!*this)
            Object::ThrowGone(typeid(T));
        return static_cast<T*>(Object::slots[index].object);
    }
    T& operator*() const { return *operator->(); }
    /// Where `Get` looks first, for a walk that has the processor fetch it ahead.
    const void* Lookup() const { return Object::slots.data() + index; }
    /// Empty unless the object lives and is a `Derived`.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    bool operator==(const Ref&) const = default;
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class Ref;
    friend struct std::hash<Ref>;

    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

/// The object whose end also ends a piece of deferred work.
using Owner = Ref<const Object>;

} // namespace kestrun

template <class T>
struct std::hash<kestrun::Ref<T>> {
    std::size_t operator()(const kestrun::Ref<T>& ref) const { return ref.index; }
};
