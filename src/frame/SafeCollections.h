/*
 * Keeps a list or dictionary beside a copy of it for walking. Writers reach `live` through
 * `Change`, which marks the copy stale, and `TempList` or `TempDictionary` renews it through
 * `Snapshot`, so several changes in a row cost one copy. `List` and `Dictionary` show `live`
 * itself and must not be walked while it changes.
 */
#pragma once

#include "engine/base/OrderedMap.h"

#include <algorithm>

namespace kestrun {

/// A collection that may change while it is walked: changes reach the live one at once, and walks use a snapshot that
/// is taken again on the first read after a change.
template <class Collection>
class SnapshotCollection {
public:
    explicit SnapshotCollection(Collection initial = {}) : live(std::move(initial)) {}

protected:
    // The result is the same object each time, so finish a walk before calling this again after a
    // change, which overwrites what is being walked.
    const Collection& Snapshot() {
        if (std::exchange(stale, false))
            snapshot = live;
        return snapshot;
    }
    Collection& Change() {
        stale = true;
        return live;
    }

    Collection live;

private:
    Collection snapshot;
    bool stale = true;
};

template <class T>
class ListSafety : SnapshotCollection<std::vector<T>> {
public:
    using ListSafety::SnapshotCollection::SnapshotCollection;

    const std::vector<T>& TempList() { return this->Snapshot(); }
    const std::vector<T>& List() const { return this->live; }

    void Add(T element) { this->Change().push_back(std::move(element)); }
    void Remove(const T& element) {
        // An absent element leaves the snapshot fresh, which spares a copy.
        if (const auto found = std::ranges::find(this->live, element); found != this->live.end())
            this->Change().erase(found);
    }
    void RemoveAt(std::size_t index) {
        if (index >= this->live.size())
            throw std::out_of_range("the list has no such element");
        this->Change().erase(this->live.begin() + index);
    }
    void Clear() { this->Change().clear(); }
};

template <class Key, class Value>
class DictionarySafety : SnapshotCollection<OrderedMap<Key, Value>> {
public:
    using DictionarySafety::SnapshotCollection::SnapshotCollection;

    const OrderedMap<Key, Value>& TempDictionary() { return this->Snapshot(); }
    const OrderedMap<Key, Value>& Dictionary() const { return this->live; }

    void Add(const Key& key, Value value) { this->Change().Add(key, std::move(value)); }
    void Remove(const Key& key) { this->Change().Remove(key); }
    // Counts as a change even for a read, since the caller may write through the reference; do so
    // before the next snapshot is taken.
    Value& operator[](const Key& key) { return this->Change()[key]; }
};

} // namespace kestrun
