#include "dev/monkey/Curiosity.h"

#include "dev/drive/WidgetSearch.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace kestrun {
namespace {

constexpr std::string_view exits[] = {"close", "m_bgMask", "back"};
/// The buttons behind which lie the fight, the account and the missions, which blind taps seldom get through to.
constexpr std::string_view gateways[] = {"StartGameBtn", "start", "main",    "logIn",   "getCode",
                                         "code",         "login", "confirm", "missions"};

constexpr float exitWhileExploring = 0.4f;
constexpr float exitWhileLeaving = 20;
constexpr float gateway = 4;
constexpr float greyButton = 0.2f;

float Appeal(const Node& node, Curiosity::Mood mood) {
    if (std::ranges::count(exits, node.name) > 0)
        return mood == Curiosity::Mood::Leaving ? exitWhileLeaving : exitWhileExploring;
    if (const Button* button = node.TryGet<Button>(); button && !button->IsInteractable())
        return greyButton;
    return std::ranges::count(gateways, node.name) > 0 ? gateway : 1;
}

} // namespace

Ref<Node> Curiosity::Choose(Mood mood) {
    std::map<std::string, std::vector<Ref<Node>>> alike;
    for (const Ref<Node>& node : NodesThatAnswerTaps())
        alike[node->Path()].push_back(node);

    // A race with a random time for each node is a weighted draw, and only the first few need the costly hit test.
    std::multimap<float, Ref<Node>> race;
    for (const auto& [path, nodes] : alike) {
        const std::size_t staleness = mood == Mood::Leaving ? 1 : 1 + timesChosen[path];
        const float share = 1 / std::sqrt(static_cast<float>(staleness * nodes.size()));
        for (const Ref<Node>& node : nodes)
            race.emplace(-std::log(1 - chance.Value()) / (Appeal(*node, mood) * share), node);
    }
    for (const auto& [time, node] : race) {
        if (TapPoint(*node)) {
            ++timesChosen[node->Path()];
            return node;
        }
    }
    return {};
}

} // namespace kestrun
