/*
 * Keeps two tables, from class name to factory and from type to name, which REGISTER_CLASS fills
 * from static initialisers. Make, in the header, gets its object from MakeObject and then checks
 * the base class. Names are stored as views, so the text passed to Add must live as long as the
 * program, as a literal does.
 */
#include "engine/base/ClassRegistry.h"

#include "engine/base/Strings.h"

#include <cxxabi.h>
#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>

namespace kestrun {
namespace {

struct Classes {
    // Sorted by name, which is what puts Names in alphabetical order.
    std::map<std::string_view, ClassRegistry::Factory> factories;
    std::unordered_map<std::type_index, std::string_view> names;
};

Classes& Registered() {
    // Built on first use, so registration works in whatever order the source files are
    // initialised.
    static Classes classes;
    return classes;
}

} // namespace

bool ClassRegistry::Add(std::string_view name, const std::type_info& type, Factory factory) {
    // emplace leaves an existing entry alone and reports false. Thrown from a static initialiser,
    // the exception ends the program at startup.
    if (!Registered().factories.emplace(name, factory).second)
        throw std::logic_error(fmt::format("two classes are registered as {}", name));
    // A type registered under a second name keeps its first one here.
    Registered().names.emplace(type, name);
    return true;
}

bool ClassRegistry::Contains(std::string_view name) {
    return Registered().factories.contains(name);
}

std::string_view ClassRegistry::NameOf(const std::type_info& type) {
    const auto found = Registered().names.find(type);
    return found == Registered().names.end() ? std::string_view() : found->second;
}

std::vector<std::string> ClassRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Registered().factories)
        names.emplace_back(entry.first);
    return names;
}

std::unique_ptr<Object> ClassRegistry::MakeObject(std::string_view name) {
    const auto found = Registered().factories.find(name);
    if (found == Registered().factories.end())
        throw std::invalid_argument(fmt::format("no class is registered as \"{}\"", name));
    return found->second();
}

void ClassRegistry::ThrowWrongBase(std::string_view name, const std::type_info& base) {
    throw std::invalid_argument(fmt::format("{} is not a {}", name, DescribeType(base)));
}

std::string DescribeType(const std::type_info& type) {
    // The demangled text comes from malloc, hence `free` as the deleter. It is null on failure,
    // and the raw name then serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return ReplaceAll(name ? name.get() : type.name(), "kestrun::", "");
}

} // namespace kestrun
