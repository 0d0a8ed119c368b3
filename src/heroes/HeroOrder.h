#pragma once

#include "frame/common/GameCommon.h"
#include "heroes/HeroInfo.h"

#include <algorithm>

namespace kestrun {

/// Best first. Equal heroes keep their order.
inline void SortHeroes(HeroList& heroes, HeroSortType type) {
    std::ranges::stable_sort(
        heroes, [type](const SharedHero& a, const SharedHero& b) { return !GameCommon::sortHero(type, *a, *b); });
}

/// The same, with the heroes for which `comesFirst(hero)` holds ahead of all others.
template <class Predicate>
void SortHeroes(HeroList& heroes, HeroSortType type, Predicate comesFirst) {
    SortHeroes(heroes, type);
    std::ranges::stable_partition(heroes, comesFirst);
}

} // namespace kestrun
