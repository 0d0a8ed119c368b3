#pragma once

#include "engine/render/Drawable.h"

#include <bitset>
#include <optional>
#include <vector>

namespace kestrun {

class Camera;

/// Knows the enabled drawables, groups, cameras and overlays, which enter and leave by themselves, and lists them in
/// their order. It belongs to the renderer.
class Stage {
public:
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);

    /// Lists the main camera's view and then the overlays.
    void List(DrawList& list);

    std::vector<Ref<SortingGroup>> groups;
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Overlay>> overlays;

private:
    /// A drawable that the camera sees, or a group that holds one.
    struct Entry {
        /// The `number` of the group it is in.
        int group;
        int order;
        float depth;
        /// Counts up in the order of enabling.
        int number;
        Drawable* drawable;
    };

    /// The node of a group or of an overlay.
    struct Head {
        const Node* node;
        /// Null for an overlay.
        const SortingGroup* group;
        /// The group's entry, once it has one.
        std::optional<int> number;
    };

    static constexpr std::size_t headMarkCount = 4096;
    static constexpr int topLevel = -1;
    static constexpr int inOverlay = -2;

    static std::size_t MarkOf(const Node* node);
    void CloseGaps();
    void GatherHeads();
    void ListWorld(DrawList& list, const Camera& camera);
    /// Enters each drawable whose bounds overlap the view, and closes the gaps.
    void EnterSeen(const Rect& view);
    int Enter(const Sorted& sorted, int group, Drawable* drawable);
    int GroupAt(const Node* node);
    void SortEntries();
    void ListGroup(DrawList& list, int group) const;

    /// A drawable, and the node above its own when it was last culled. The walk fetches that node early, since the
    /// culling waits on it; the pointer is only ever fetched, never read, so one that has gone stale costs nothing.
    struct Place {
        Drawable* drawable = nullptr;
        const Node* parent = nullptr;

        bool operator==(const Place&) const = default;
    };

    /// In the order of enabling; a disabled one leaves a gap.
    std::vector<Place> drawables;
    std::size_t gaps = 0;
    // These hold only while a frame is listed.
    std::vector<Entry> entries;
    std::vector<Entry> spareEntries;
    std::vector<Head> heads;
    /// By a few bits of a node's address, whether it may be among the heads.
    std::bitset<headMarkCount> headMarks;
};

} // namespace kestrun
