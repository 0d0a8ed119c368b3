#pragma once

#include "frame/common/GameCommon.h"
#include "heroes/ExchangeSort.h"

#include <unordered_set>

namespace kestrun {

/// Best first. Equal heroes trade places.
inline void SortHeroes(HeroList& heroes, HeroSortType type) {
    ExchangeSort(heroes, [type](const HeroInfo& a, const HeroInfo& b) { return GameCommon::sortHero(type, a, b); });
}

/// The same, with the heroes for which `comesFirst(hero)` holds ahead of all others.
template <class Predicate>
void SortHeroes(HeroList& heroes, HeroSortType type, Predicate comesFirst) {
    std::unordered_set<const HeroInfo*> first;
    for (const SharedHero& hero : heroes) {
        if (comesFirst(hero))
            first.insert(hero.get());
    }
    ExchangeSort(heroes, [&](const HeroInfo& a, const HeroInfo& b) {
        return first.contains(&a) == first.contains(&b) ? GameCommon::sortHero(type, a, b) : first.contains(&b);
    });
}

} // namespace kestrun
