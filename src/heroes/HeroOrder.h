#pragma once

#include "frame/common/GameCommon.h"
#include "heroes/ExchangeSort.h"

#include <functional>

namespace kestrun {

/// Best first. Equal heroes trade places.
inline void SortHeroes(HeroList& heroes, HeroSortType type) {
    ExchangeSort(heroes, std::bind_front(GameCommon::sortHero, type));
}

/// The same, with the heroes for which `comesFirst(hero)` holds ahead of all others.
template <class Predicate>
void SortHeroes(HeroList& heroes, HeroSortType type, Predicate comesFirst) {
    ExchangeSort(heroes, std::bind_front(GameCommon::sortHero, type), comesFirst);
}

} // namespace kestrun
