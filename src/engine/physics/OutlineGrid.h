#pragma once

#include "engine/physics/Outline.h"

#include <cstdint>
#include <vector>

namespace kestrun {

/// Finds the outlines that overlap an area. It is filled afresh at every physics step, which for a moving crowd is
/// cheaper than keeping a tree, and it reuses its memory. The cells wrap round, so the world has no edge.
class OutlineGrid {
public:
    struct Entry {
        Outline outline;
        Rect bounds;
        std::uint32_t layerBit = 0;
        std::uint32_t id = 0;
    };

    void Clear() {
        added.clear();
        addedCells.clear();
    }
    void Add(std::uint32_t id, const Outline& outline, std::uint32_t layerBit);
    /// Makes what was added since Clear the content that searches see.
    void Build();

    /// Calls `visit(entry)` once for every entry on one of the layers that overlaps `area`.
    template <class Visit>
    void ForEachOverlap(const Outline& area, std::uint32_t layerMask, Visit visit) const {
        const Rect bounds = area.Bounds();
        const auto searchCells = [&](int first, int last) {
            for (std::uint32_t index = cellStarts[first]; index < cellStarts[last + 1]; ++index) {
                const Entry& entry = sorted[index];
                if ((entry.layerBit & layerMask) && entry.bounds.Overlaps(bounds) && entry.outline.Overlaps(area))
                    visit(entry);
            }
        };
        const Span columns = CellsAround(bounds.min.x, bounds.max.x);
        const Span rows = CellsAround(bounds.min.y, bounds.max.y);
        const int lastColumn = columns.first + columns.count - 1;
        for (int row = rows.first; row < rows.first + rows.count; ++row) {
            const int rowStart = row % side * side;
            searchCells(rowStart + columns.first, rowStart + std::min(lastColumn, side - 1));
            if (lastColumn >= side)
                searchCells(rowStart, rowStart + lastColumn - side);
        }
        searchCells(largeCell, largeCell);
    }

private:
    struct Span {
        int first;
        int count;
    };

    /// In cells of one world unit.
    static constexpr int side = 64;
    /// An entry is filed under its centre alone. One too large for that goes here, where every search looks.
    static constexpr int largeCell = side * side;

    static int CellOf(const Entry& entry);
    static Span CellsAround(float from, float to);

    std::vector<Entry> added;
    /// The cell of each added entry, worked out once.
    std::vector<std::uint32_t> addedCells;
    std::vector<Entry> sorted;
    std::vector<std::uint32_t> cellStarts = std::vector<std::uint32_t>(largeCell + 2);
};

} // namespace kestrun
