#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <string>
#include <string_view>

/// Lets content name the class. Write it once, in the class's .cpp file, inside the namespace.
#define REGISTER_CLASS(Class) static const bool registered##Class = ::kestrun::ClassRegistry::Add<Class>(#Class)

namespace kestrun {

/// The classes that layouts, templates and tables can name. It is filled before `main` and never changes after.
class ClassRegistry {
public:
    using Factory = std::unique_ptr<Object> (*)();

    template <class T>
    static bool Add(std::string_view name) {
        return Add(name, typeid(T), []() -> std::unique_ptr<Object> { return std::make_unique<T>(); });
    }

    static bool Contains(std::string_view name);
    /// Empty if the type is not registered.
    static std::string_view NameOf(const std::type_info& type);
    /// In alphabetical order.
    static std::vector<std::string> Names();

    /// Throws unless `name` is a registered class derived from `Base`.
    template <class Base>
    static std::unique_ptr<Base> Make(std::string_view name) {
        std::unique_ptr<Object> object = MakeObject(name);
        if (!dynamic_cast<Base*>(object.get()))
            ThrowWrongBase(name, typeid(Base));
        return std::unique_ptr<Base>(dynamic_cast<Base*>(object.release()));
    }

private:
    static bool Add(std::string_view name, const std::type_info& type, Factory factory);
    static std::unique_ptr<Object> MakeObject(std::string_view name);
    [[noreturn]] static void ThrowWrongBase(std::string_view name, const std::type_info& base);
};

/// A type's name for error messages. Nothing may depend on its form.
std::string DescribeType(const std::type_info& type);

} // namespace kestrun
