/*
 * Hands out copies of template nodes and takes them back for reuse. `KindOf` turns a key into the
 * index of a shelf, and every `GetObject` ends in `Take`, which reuses the shelf's oldest idle
 * copy or instantiates a new one. `SetObject` switches a copy off and queues it at the back,
 * provided that a take has opened the shelf since the last `ClearAll`.
 */
#include "frame/ObjectPoolMgr.h"

#include "engine/app/Log.h"
#include "engine/scene/Templates.h"

namespace kestrun {

REGISTER_CLASS(ObjectPoolMgr);

template <class Source>
Node& ObjectPoolMgr::Take(Kind kind, const Source& source, bool active) {
    Shelf& shelf = shelves[kind];
    Ref<Node> copy = TakeIdle(shelf);
    if (!copy) {
        copy = Instantiate(source, GetNode());
        copy->name = shelf.key;
        ++iPoolGenerateCount;
    }
    if (copy->Parent() != &GetNode())
        copy->SetParent(GetNode());
    copy->SetActive(active);
    return *copy;
}

Ref<Node> ObjectPoolMgr::TakeIdle(Shelf& shelf) {
    // Set even when nothing lies idle, since `SetObject` must later accept the copy that `Take`
    // then makes.
    shelf.isOpen = true;
    while (!shelf.idle.empty()) {
        const Ref<Node> first = shelf.idle.front();
        shelf.idle.pop_front();
        if (first && !first->IsDoomed())
            return first;
        Log::Error("ObjectPoolMgr:: 为什么为空{}", shelf.key);
    }
    return {};
}

ObjectPoolMgr::Kind ObjectPoolMgr::KindOf(std::string_view key) {
    if (const auto found = kinds.find(key); found != kinds.end())
        return found->second;
    // The kind is the index of the shelf added next: 0 for the first key, 1 for the second.
    // Shelves are never removed, so it stays valid.
    const auto kind = static_cast<Kind>(shelves.size());
    shelves.emplace_back().key = key;
    kinds.emplace(key, kind);
    return kind;
}

Node& ObjectPoolMgr::GetObject(std::string_view path, bool active) {
    return GetObject(KindOf(path), active);
}

Node& ObjectPoolMgr::GetObject(const Node& gameObj, bool active) {
    return Take(KindOf(gameObj.name), gameObj, active);
}

Node& ObjectPoolMgr::GetObject(Kind kind, bool active) {
    return Take(kind, std::string_view(shelves[kind].key), active);
}

void ObjectPoolMgr::SetObject(std::string_view objectType, Ref<Node> obj) {
    const auto found = kinds.find(objectType);
    if (found != kinds.end())
        return SetObject(found->second, obj);
    if (!obj || obj->IsDoomed())
        return Log::Error("ObjectPool:: 设置空对象");
    ++iPoolCollectCount;
    Log::Error("{}对象池存储失败，对象不是从对象池创建", objectType);
    obj->Destroy();
}

void ObjectPoolMgr::SetObject(Kind kind, Ref<Node> obj) {
    if (!obj || obj->IsDoomed())
        return Log::Error("ObjectPool:: 设置空对象");
    ++iPoolCollectCount;
    Shelf& shelf = shelves[kind];
    if (!shelf.isOpen) {
        Log::Error("{}对象池存储失败，对象不是从对象池创建", shelf.key);
        return obj->Destroy();
    }
    shelf.idle.push_back(obj);
    obj->SetActive(false);
    // Moving a node searches its siblings, of which there are thousands here.
    if (obj->Parent() != &GetNode())
        obj->SetParent(GetNode(), true);
}

void ObjectPoolMgr::Warm(std::string_view path, int count) {
    const Kind kind = KindOf(path);
    std::vector<Ref<Node>> taken;
    // All are taken before any goes back, or the loop would get the same copies again. With 2 idle
    // and a `count` of 3, one is made.
    for (int i = 0; i < count; ++i)
        taken.push_back(GetObject(kind, false));
    for (const Ref<Node>& node : taken)
        SetObject(kind, node);
}

void ObjectPoolMgr::DestroyObj(Ref<Node> obj) {
    if (obj)
        obj->Destroy();
}

void ObjectPoolMgr::ClearAll() {
    GetNode().DestroyChildren();
    for (Shelf& shelf : shelves) {
        shelf.idle.clear();
        // An older copy that comes back now is destroyed, until a new take opens the shelf. The
        // shelf itself stays, as kinds index it.
        shelf.isOpen = false;
    }
}

} // namespace kestrun
