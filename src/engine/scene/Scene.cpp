#include "engine/scene/Scene.h"

#include "engine/app/Failures.h"
#include "engine/scene/Lookahead.h"
#include "engine/scene/Templates.h"

#include <stdexcept>
#include <utility>

namespace kestrun {
namespace {

bool IsInDoomedTree(const Node* node) {
    return node && (node->IsDoomed() || IsInDoomedTree(node->Parent()));
}

} // namespace

Scene::Scene() : top(new Node) {}

void Scene::Load(std::string sceneName) {
    request = {std::move(sceneName), 0};
}

void Scene::LoadAsync(std::string sceneName) {
    request = {std::move(sceneName), 1};
}

int Scene::LayerId(std::string_view layerName) {
    constexpr std::size_t maxLayers = 32;
    const std::size_t id = std::ranges::find(layerNames, layerName) - layerNames.begin();
    if (id == maxLayers)
        throw std::length_error("too many layers");
    if (id == layerNames.size())
        layerNames.emplace_back(layerName);
    return static_cast<int>(id);
}

void Scene::OnPhase(Phase phase) {
    switch (phase) {
    case Phase::Receive:
        return StartNewComponents();
    case Phase::FixedStep:
        return RunPass(Component::FixedPass, &Component::EachFixedStep);
    case Phase::Update:
        return RunPass(Component::FramePass, &Component::EachFrame);
    case Phase::LateUpdate:
        return RunPass(Component::LatePass, &Component::EachFrameLate);
    case Phase::CleanUp:
        DestroyDoomed();
        return LoadRequested();
    default:
        return;
    }
}

void Scene::OnAppPause(bool paused) {
    for (const auto component : ActiveComponents())
        Guarded([&] { component->WhenAppPaused(paused); });
}

void Scene::OnAppQuit() {
    for (const auto component : ActiveComponents())
        Guarded([&] { component->WhenAppQuits(); });
}

void Scene::Schedule(Component& component) {
    if (!component.started) {
        unstarted.push_back(component);
        return;
    }
    for (int pass = 0; pass < Component::passCount; ++pass) {
        if (component.wantsPass[pass] && !std::exchange(component.inPass[pass], true))
            passes[pass].push_back(component);
    }
}

void Scene::StartNewComponents() {
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        if (!component || !component->running || std::exchange(component->started, true))
            continue;
        Schedule(*component);
        Guarded([component] { component->WhenStarted(); });
    }
    unstarted.clear();
}

void Scene::RunPass(Component::Pass pass, void (Component::*hook)()) {
    StartNewComponents();
    auto& members = passes[pass];
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        LookAhead(i, members);
        if (Component* component = members[i].Get(); component && component->running)
            Guarded([component, hook] { (component->*hook)(); });
    }
    // The hooks have long pushed the members out of the cache, so this walk looks ahead too.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        LookAheadAtFlags(i, members);
        Component* member = members[i].Get();
        if (member && (member->inPass[pass] = member->running && member->wantsPass[pass]))
            members[kept++] = members[i];
    }
    members.resize(kept);
}

std::vector<Ref<Component>> Scene::ActiveComponents() const {
    std::vector<Ref<Component>> found;
    top->Visit([&found](Node& node) {
        for (const auto& component : node.components) {
            if (node.active)
                found.push_back(component.get());
        }
    });
    return found;
}

// A hook may move nodes out of the trees, which then live on, or put new ones in, whose hooks must run too: physics,
// drawing and sound let go of a component only when it is disabled.
void Scene::FinishTrees(const std::vector<Ref<Node>>& roots) {
    std::vector<Component*> finishing;
    const auto collect = [&finishing](Node& node) {
        for (const auto& component : node.components) {
            if (!component->finished)
                finishing.push_back(component.get());
        }
    };
    do {
        finishing.clear();
        for (const auto root : roots) {
            if (root)
                root->Visit(collect);
        }
        for (Component* component : finishing) {
            if (IsInDoomedTree(component->node))
                component->Finish();
        }
    } while (!finishing.empty());
}

// All hooks of a batch run before any of it is deleted, so that they can still reach each other.
void Scene::DestroyDoomed() {
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        const auto nodes = std::exchange(doomedNodes, {});
        const auto removed = std::exchange(doomedComponents, {});
        for (const auto component : removed) {
            if (component)
                component->Finish();
        }
        FinishTrees(nodes);
        for (const auto component : removed) {
            if (!component)
                continue;
            auto& siblings = component->node->components;
            const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
            const auto leaving = std::move(*place);
            siblings.erase(place);
        }
        for (const auto node : nodes) {
            if (!node)
                continue;
            node->parent->children.erase(node->parent->children.begin() + node->SiblingIndex());
            delete node.Get();
        }
    }
}

void Scene::DestroyEverything() {
    while (!top->children.empty()) {
        top->DestroyChildren();
        DestroyDoomed();
    }
}

void Scene::LoadRequested() {
    if (!request || request->framesToWait-- > 0)
        return;
    std::string next = std::exchange(request, std::nullopt)->name;
    for (Node* root : top->children) {
        if (!root->persistent)
            root->Destroy();
    }
    DestroyDoomed();
    name = std::move(next);
    Instantiate("Scenes/" + name);
}

} // namespace kestrun
