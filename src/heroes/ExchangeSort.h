#pragma once

#include "heroes/HeroInfo.h"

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

} // namespace kestrun
