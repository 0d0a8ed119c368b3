#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/Record.h"

#include <algorithm>

namespace kestrun {

/// The saved form of a list, {"target":[...]}. It lives for one save or one load.
template <class Element>
class Serialization {
public:
    Serialization() = default;
    explicit Serialization(std::vector<Element> list) : target(std::move(list)) {}

    std::vector<Element> ToList() && { return std::move(target); }

    void Fields(auto& field) { field("target", target); }

private:
    std::vector<Element> target;
};

/// The saved form of a map, {"keys":[...],"values":[...]} in the map's order. It lives for one save or one load.
template <class Key, class Value>
class DictionaryToJsonTools {
public:
    DictionaryToJsonTools() = default;
    explicit DictionaryToJsonTools(OrderedMap<Key, Value> map) : target(std::move(map)) {}

    OrderedMap<Key, Value> ToDictionary() && { return std::move(target); }

    void Fields(auto& field) { field("keys", keys)("values", values); }
    void OnBeforeSerialize() {
        keys = target.Keys();
        values = target.Values();
    }
    void OnAfterDeserialize() {
        target.Clear();
        for (std::size_t index = 0; index < std::min(keys.size(), values.size()); ++index)
            target[keys[index]] = std::move(values[index]);
    }

private:
    std::vector<Key> keys;
    std::vector<Value> values;
    OrderedMap<Key, Value> target;
};

template <class Key, class Value>
using SerializationDictionary = DictionaryToJsonTools<Key, Value>;

} // namespace kestrun
