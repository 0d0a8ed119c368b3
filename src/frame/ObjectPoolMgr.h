#pragma once

#include "frame/Singleton.h"

#include <deque>
#include <map>

namespace kestrun {

/// Reuses the nodes that a fight makes and drops by the thousand. Copies are handed out first in, first out, keep their
/// fields, and are named after their key; idle or in use, they are children of the pool's node.
class ObjectPoolMgr final : public SingletonBase<ObjectPoolMgr> {
public:
    /// Stands for a key, so that copies can be taken and handed back without looking the key up. It holds for as long
    /// as the pool.
    using Kind = std::uint32_t;

    /// The key is the template's resource path.
    Node& GetObject(std::string_view path, bool active = true);
    /// The key is the name of `gameObj`.
    Node& GetObject(const Node& gameObj, bool active = true);
    /// Hands a copy back, once. Under a key that the pool never gave out it is destroyed.
    void SetObject(std::string_view objectType, Ref<Node> obj);
    /// Makes sure that this many copies lie idle, so that none need be made during play.
    void Warm(std::string_view path, int count);
    void DestroyObj(Ref<Node> obj);
    /// Destroys the idle copies, and those in use that are still the pool's children.
    void ClearAll();

    Kind KindOf(std::string_view key);
    /// As by its key, which is the template's resource path.
    Node& GetObject(Kind kind, bool active = true);
    void SetObject(Kind kind, Ref<Node> obj);

    int iPoolGenerateCount = 0;
    int iPoolCollectCount = 0;

private:
    struct Shelf {
        std::string key;
        std::deque<Ref<Node>> idle;
        /// Whether a copy has been given out since the pool was last cleared.
        bool isOpen = false;
    };

    template <class Source>
    Node& Take(Kind kind, const Source& source, bool active);
    Ref<Node> TakeIdle(Shelf& shelf);

    /// By kind. Making a copy may call for a new kind, and a deque keeps the shelves where they are.
    std::deque<Shelf> shelves;
    std::map<std::string, Kind, std::less<>> kinds;
};

} // namespace kestrun
