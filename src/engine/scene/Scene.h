#pragma once

#include "engine/app/App.h"
#include "engine/scene/Component.h"

#include <optional>

namespace kestrun {

/// The tree of all nodes. It runs their components each frame, and at the frame's end destroys and loads.
class Scene final : public Service {
public:
    Scene();

    /// At the end of this frame, replaces every root that is not persistent by the template "Scenes/<name>".
    void Load(std::string name);
    /// The same, but in a later frame, so that a loading screen gets drawn.
    void LoadAsync(std::string name);
    bool IsLoading() const { return request.has_value(); }
    /// Of the scene loaded last.
    const std::string& Name() const { return name; }

    /// The nameless holder of all roots.
    Node& Top() const { return *top; }
    /// Follows a path from a root; null on a miss.
    Node* Find(std::string_view path) const { return top->Find(path); }

    /// A number below 32, given out on the name's first use; "Default" is 0.
    int LayerId(std::string_view layerName);

    void OnPhase(Phase phase) override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    friend class App;
    friend class Component;
    friend class Node;

    struct Request {
        std::string name;
        int framesToWait;
    };

    /// An entry of a pass, with the component's count of admissions to it when it came in: an entry from before the
    /// component last left is stale, and the next walk drops it.
    struct Member {
        Ref<Component> component;
        std::uint8_t admission;
    };

    void Schedule(Component& component);
    /// The component has stopped running: each pass that it is in checks it after its next walk.
    void NoteLeaving(Component& component);
    void StartNewComponents();
    void RunPass(Component::Pass pass, void (Component::*hook)());
    std::vector<Ref<Component>> ActiveComponents() const;
    static void FinishTrees(const std::vector<Ref<Node>>& roots);
    void DestroyDoomed();
    void DestroyEverything();
    void LoadRequested();

    std::unique_ptr<Node> top;
    std::string name;
    std::optional<Request> request;
    std::vector<std::string> layerNames{"Default"};
    std::vector<Ref<Component>> unstarted;
    std::vector<Member> passes[Component::passCount];
    /// By pass, its members that may have left it since its last walk, so that it need not check every member.
    std::vector<Ref<Component>> leaving[Component::passCount];
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
};

} // namespace kestrun
