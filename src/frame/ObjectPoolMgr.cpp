#include "frame/ObjectPoolMgr.h"

#include "engine/app/Log.h"
#include "engine/scene/Templates.h"

namespace kestrun {

REGISTER_CLASS(ObjectPoolMgr);

template <class Source>
Node& ObjectPoolMgr::Take(std::string_view key, const Source& source, bool active) {
    Ref<Node> copy = TakeIdle(key);
    if (!copy) {
        copy = Instantiate(source, GetNode());
        copy->name = key;
        ++iPoolGenerateCount;
    }
    if (copy->Parent() != &GetNode())
        copy->SetParent(GetNode());
    copy->SetActive(active);
    return *copy;
}

Ref<Node> ObjectPoolMgr::TakeIdle(std::string_view key) {
    const auto found = dicPool.find(key);
    auto& idle = found == dicPool.end() ? dicPool[std::string(key)] : found->second;
    while (!idle.empty()) {
        const Ref<Node> first = idle.front();
        idle.pop_front();
        if (first && !first->IsDoomed())
            return first;
        Log::Error("ObjectPoolMgr:: 为什么为空{}", key);
    }
    return {};
}

Node& ObjectPoolMgr::GetObject(std::string_view path, bool active) {
    return Take(path, path, active);
}

Node& ObjectPoolMgr::GetObject(const Node& gameObj, bool active) {
    return Take(gameObj.name, gameObj, active);
}

void ObjectPoolMgr::SetObject(std::string_view objectType, Ref<Node> obj) {
    if (!obj || obj->IsDoomed())
        return Log::Error("ObjectPool:: 设置空对象");
    ++iPoolCollectCount;
    const auto found = dicPool.find(objectType);
    if (found == dicPool.end()) {
        Log::Error("{}对象池存储失败，对象不是从对象池创建", objectType);
        return obj->Destroy();
    }
    found->second.push_back(obj);
    obj->SetActive(false);
    // Moving a node searches its siblings, of which there are thousands here.
    if (obj->Parent() != &GetNode())
        obj->SetParent(GetNode(), true);
}

void ObjectPoolMgr::Warm(std::string_view path, int count) {
    std::vector<Ref<Node>> taken;
    for (int i = 0; i < count; ++i)
        taken.push_back(GetObject(path, false));
    for (const Ref<Node>& node : taken)
        SetObject(path, node);
}

void ObjectPoolMgr::DestroyObj(Ref<Node> obj) {
    if (obj)
        obj->Destroy();
}

void ObjectPoolMgr::ClearAll() {
    GetNode().DestroyChildren();
    dicPool.clear();
}

} // namespace kestrun
