#pragma once

#include "engine/base/ClassRegistry.h"

#include <any>
#include <stdexcept>

namespace kestrun {

/// The arguments of an event or of a window's opening: `ObjectArray{key, amount}`. Each is read back as exactly the
/// type that was put in, except that all texts are `std::string`.
class ObjectArray {
public:
    ObjectArray() = default;
    template <class First, class... Rest>
    requires(sizeof...(Rest) > 0 || !std::same_as<First, ObjectArray>) ObjectArray(First first, Rest... rest) {
        Add(std::move(first));
        (Add(std::move(rest)), ...);
    }

    template <class T>
    void Add(T value) {
        if constexpr (std::is_convertible_v<T, std::string_view>)
            values.emplace_back(std::in_place_type<std::string>, std::move(value));
        else
            values.emplace_back(std::in_place_type<T>, std::move(value));
    }

    template <class T>
    bool Is(std::size_t index) const {
        return index < values.size() && values[index].type() == typeid(T);
    }
    /// Throws unless there is a `T` at that position.
    template <class T>
    const T& Get(std::size_t index) const {
        if (!Is<T>(index))
            throw std::invalid_argument("argument " + std::to_string(index) + " is no " + DescribeType(typeid(T)));
        return *std::any_cast<T>(&values[index]);
    }

    std::size_t size() const { return values.size(); }
    bool empty() const { return values.empty(); }

private:
    std::vector<std::any> values;
};

} // namespace kestrun
