#include "dev/monkey/Curiosity.h"

#include "dev/drive/WidgetSearch.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace kestrun {
namespace {

constexpr float exitWhileExploring = 0.3f;
constexpr float exitWhileLeaving = 20;
constexpr float greyButton = 0.2f;

float Appeal(const Node& node, Curiosity::Mood mood) {
    if (node.name == "close" || node.name == "m_bgMask" || node.name == "back")
        return mood == Curiosity::Mood::Leaving ? exitWhileLeaving : exitWhileExploring;
    const Button* button = node.TryGet<Button>();
    return button && !button->IsInteractable() ? greyButton : 1;
}

} // namespace

Ref<Node> Curiosity::Choose(Mood mood) {
    std::map<std::string, std::vector<Ref<Node>>> alike;
    for (const Ref<Node>& node : TappableNodes())
        alike[node->Path()].push_back(node);

    const std::pair<const std::string, std::vector<Ref<Node>>>* chosen = nullptr;
    float total = 0;
    for (const auto& group : alike) {
        const auto& [path, nodes] = group;
        const float freshness = mood == Mood::Leaving ? 1 : 1 / std::sqrt(1.f + static_cast<float>(timesChosen[path]));
        const float weight = Appeal(*nodes.front(), mood) * freshness * std::sqrt(static_cast<float>(nodes.size()));
        total += weight;
        if (chance.Value() * total <= weight)
            chosen = &group;
    }
    if (!chosen)
        return {};
    ++timesChosen[chosen->first];
    return chosen->second[chance.Range(0, static_cast<int>(chosen->second.size()))];
}

} // namespace kestrun
