#pragma once

#include "heroes/HeroInfo.h"

#include <unordered_set>

namespace kestrun {

/// Swaps each hero with every later one that it `comesAfter`. It is not stable, and the order in which it leaves
/// equal heroes shows on screen and decides which of them are fed.
template <class ComesAfter>
void ExchangeSort(HeroList& heroes, ComesAfter comesAfter) {
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        for (std::size_t j = i + 1; j < heroes.size(); ++j) {
            if (comesAfter(*heroes[i], *heroes[j]))
                std::swap(heroes[i], heroes[j]);
        }
    }
}

/// The same, with the heroes for which `comesFirst(hero)` holds ahead of all others.
template <class ComesAfter, class Predicate>
void ExchangeSort(HeroList& heroes, ComesAfter comesAfter, Predicate comesFirst) {
    std::unordered_set<const HeroInfo*> first;
    for (const SharedHero& hero : heroes) {
        if (comesFirst(hero))
            first.insert(hero.get());
    }
    ExchangeSort(heroes, [&](const HeroInfo& a, const HeroInfo& b) {
        return first.contains(&a) == first.contains(&b) ? comesAfter(a, b) : first.contains(&b);
    });
}

} // namespace kestrun
