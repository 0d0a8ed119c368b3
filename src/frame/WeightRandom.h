#pragma once

#include "engine/app/Random.h"

#include <stdexcept>

namespace kestrun {

/// Draws among distinct values by weight. A value that is excluded stays out until the next reset.
template <class T>
class WeightRandom {
public:
    int Count() const { return static_cast<int>(entries.size()); }

    /// A weight below 1 is ignored; the weights of a repeated value add up.
    void AddValue(const T& value, int weight) {
        if (weight <= 0)
            return;
        if (const auto found = Find(value); found != entries.end())
            found->weight += weight;
        else
            entries.push_back({value, weight});
    }
    void RemoveValue(const T& value) {
        if (const auto found = Find(value); found != entries.end())
            entries.erase(found);
    }
    void ReduceWeight(const T& value) {
        if (const auto found = Find(value); found != entries.end())
            found->span = 0;
    }
    /// Brings back what was excluded, and lets added weights count.
    void ResetWeight() {
        for (Entry& entry : entries)
            entry.span = entry.weight;
        wasReset = !entries.empty();
    }
    void Clear() { *this = {}; }

    T Random(bool resetWeight = true) {
        if (entries.empty())
            throw std::logic_error("[WeightRandom] Count <= 0");
        if (resetWeight)
            ResetWeight();
        int total = 0;
        for (const Entry& entry : entries)
            total += entry.span;
        int roll = kestrun::Random::Range(0, total);
        for (const Entry& entry : entries) {
            if ((roll -= entry.span) < 0)
                return entry.value;
        }
        throw std::logic_error("[WeightRandom] Unknow Exception");
    }
    T RandomAndExclude() {
        if (!wasReset)
            throw std::logic_error("[WeightRandom] need ResetWeight");
        T value = Random(false);
        ReduceWeight(value);
        return value;
    }

private:
    struct Entry {
        T value;
        int weight;
        /// The weight in force.
        int span = 0;
    };

    auto Find(const T& value) { return std::ranges::find(entries, value, &Entry::value); }

    std::vector<Entry> entries;
    bool wasReset = false;
};

} // namespace kestrun
