#pragma once

#include "frame/Singleton.h"

namespace kestrun {

enum class materialsKey;

/// Flies the icons of a gained currency into its counter on the currency bar. It belongs to the main scene, and the bar
/// takes it along to whichever window borrows the bar.
class MainSceneFX final : public Component {
public:
    /// Empty outside the main scene.
    static Ref<MainSceneFX> Instance() { return InstanceSlot<MainSceneFX>(); }

    /// `funOver` gets the index of each icon as it arrives.
    void AddCoinsFX(materialsKey key, Callback<int> funOver, int fxnum);
    /// Empty for the middle of the screen.
    void SetCustomStartPoint(Ref<Node> start);
};

} // namespace kestrun
