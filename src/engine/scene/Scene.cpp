#include "engine/scene/Scene.h"

#include "engine/app/Failures.h"
#include "engine/scene/Lookahead.h"
#include "engine/scene/Templates.h"

#include <stdexcept>
#include <utility>

namespace kestrun {
namespace {

/// Most members take little time, such as the figures of a crowd, so the walk over a pass looks further ahead than
/// others: a handle's lookup, its component and its node each come some members before they are needed.
template <class Member>
void FetchAhead(const std::vector<Member>& members, std::size_t index) {
    constexpr std::size_t nodeLead = 2 * lookahead::nodeLead;
    constexpr std::size_t componentLead = 2 * nodeLead;
    constexpr std::size_t lookupLead = 3 * nodeLead;
    if (index + lookupLead < members.size())
        Prefetch(members[index + lookupLead].component.Lookup(), 1);
    if (index + componentLead < members.size())
        Prefetch(members[index + componentLead].component.Get(), lookahead::componentBytes);
    if (index + nodeLead >= members.size())
        return;
    if (const Component* component = members[index + nodeLead].component.Get())
        Prefetch(&component->GetNode(), sizeof(Node));
}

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
            passes[pass].push_back({component, ++component.admissions[pass]});
    }
}

void Scene::NoteLeaving(Component& component) {
    for (int pass = 0; pass < Component::passCount; ++pass) {
        if (component.inPass[pass])
            leaving[pass].push_back(component);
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

// A member that stops running stays in its place until the walk is over, and keeps it if it runs again by then. Whether
// it has left is settled after the walk, from the list of those that may have; the next walk closes its gap.
void Scene::RunPass(Component::Pass pass, void (Component::*hook)()) {
    StartNewComponents();
    auto& members = passes[pass];
    const std::size_t count = members.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        FetchAhead(members, i);
        const Member member = members[i];
        Component* component = member.component.Get();
        if (!component || !component->inPass[pass] || component->admissions[pass] != member.admission)
            continue;
        members[kept++] = member;
        if (component->running)
            Guarded([component, hook] { (component->*hook)(); });
    }
    // Those that came during the walk follow the others.
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(kept),
                  members.begin() + static_cast<std::ptrdiff_t>(count));

    for (const Ref<Component>& ref : leaving[pass]) {
        if (Component* component = ref.Get(); component && !(component->running && component->wantsPass[pass]))
            component->inPass[pass] = false;
    }
    leaving[pass].clear();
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
