#pragma once

#include "frame/Singleton.h"

#include <deque>
#include <map>

namespace kestrun {

/// Reuses the nodes that a fight makes and drops by the thousand. Copies are handed out first in, first out, keep their
/// fields, and are named after their key; idle or in use, they are children of the pool's node.
class ObjectPoolMgr final : public SingletonBase<ObjectPoolMgr> {
public:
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

    int iPoolGenerateCount = 0;
    int iPoolCollectCount = 0;

private:
    template <class Source>
    Node& Take(std::string_view key, const Source& source, bool active);
    Ref<Node> TakeIdle(std::string_view key);

    std::map<std::string, std::deque<Ref<Node>>, std::less<>> dicPool;
};

} // namespace kestrun
