#pragma once

#include "engine/app/App.h"
#include "engine/base/Callback.h"
#include "frame/events/EMCommonEvent.h"
#include "frame/events/ObjectArray.h"

#include <map>
#include <typeindex>

namespace kestrun {

/// An enumeration value together with its enumeration, or a text.
struct EventKey {
    template <class Enum>
    requires std::is_enum_v<Enum> EventKey(Enum key) : type(typeid(Enum)), value(static_cast<int>(key)) {}
    EventKey(const char* key) : type(typeid(std::string)), text(key) {}

    bool IsText() const { return type == typeid(std::string); }
    auto operator<=>(const EventKey&) const = default;

    std::type_index type;
    int value = 0;
    std::string text;
};

/// A method of an object, which takes a `const ObjectArray&` or nothing. Handles of the same object and method are
/// equal.
class EventHandle {
public:
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> EventHandle(T* object, Method method)
        : call(object, method), methodBytes(reinterpret_cast<const char*>(&method), sizeof method) {}

    explicit operator bool() const { return static_cast<bool>(call); }
    void operator()(const ObjectArray& args) const { call(args); }
    bool operator==(const EventHandle& other) const {
        return call.GetOwner() == other.call.GetOwner() && methodBytes == other.methodBytes;
    }

private:
    Callback<const ObjectArray&> call;
    std::string methodBytes;
};

/// The event bus, through which managers and windows hear of each other's changes. A handler whose object is gone is
/// never called, and a handler's failure is reported, not passed to the sender.
///
///     GlobalEvent::AddEvent(EMCommonEvent::Shopping, {this, &ShopPage::OnShopping});
///     GlobalEvent::DispatchEvent(EMCommonEvent::Shopping, {goods});
class GlobalEvent final : public Service {
public:
    /// A permanent handler of an enumeration key runs once for each time that it was added.
    static void AddEvent(const EventKey& key, EventHandle handle, bool isUseOnce = false);
    static void RemoveEvent(const EventKey& key, const EventHandle& handle);
    static void RemoveEvent(const EventKey& key);
    /// A key that had use-once handlers is left with no handlers at all.
    static void DispatchEvent(const EventKey& key, const ObjectArray& args = {});

private:
    using Handlers = std::map<EventKey, std::vector<EventHandle>>;

    void CallPermanent(const EventKey& key, const ObjectArray& args) const;

    Handlers permanent;
    Handlers useOnce;
};

/// Remembers a subscription for whoever must end it.
struct EventHandRegisterInfo {
    EventKey m_EventKey;
    EventHandle m_hande;

    void RemoveListener() const { GlobalEvent::RemoveEvent(m_EventKey, m_hande); }
};

} // namespace kestrun
