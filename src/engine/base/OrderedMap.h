#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kestrun {

/// A hash map that is walked in order of insertion, which shows in saves and on screen. Entries keep their address
/// until they are removed.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial)
            Add(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other)
            Add(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    /// Throws if the key is already there.
    Value& Add(const Key& key, Value value) {
        if (Contains(key))
            throw std::invalid_argument("the key is already in the map");
        entries.emplace_back(key, std::move(value));
        index.emplace(key, std::prev(entries.end()));
        return entries.back().second;
    }
    /// Adds a default value at the end if the key is missing.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : Add(key, Value());
    }
    bool Remove(const Key& key) {
        const auto found = index.find(key);
        if (found == index.end())
            return false;
        entries.erase(found->second);
        index.erase(found);
        return true;
    }
    void Clear() { *this = {}; }

    bool Contains(const Key& key) const { return index.contains(key); }
    /// Null if the key is missing.
    const Value* Find(const Key& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    /// Throws if the key is missing.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("the key is not in the map");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    /// A snapshot, for walks that change the map.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : entries)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& entry : entries)
            values.push_back(entry.second);
        return values;
    }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::list<value_type> entries;
    std::unordered_map<Key, typename std::list<value_type>::iterator> index;
};

} // namespace kestrun
