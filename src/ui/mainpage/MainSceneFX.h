#pragma once

#include "frame/Singleton.h"

namespace kestrun {

class Button;
enum class materialsKey;

/// Flies the icons of a gained currency into its counter on the currency bar. It belongs to the main scene, and the bar
/// takes it along to whichever window borrows the bar.
class MainSceneFX final : public Component {
public:
    /// Empty outside the main scene.
    static Ref<MainSceneFX> Instance() { return InstanceSlot<MainSceneFX>(); }

    void Bind(Binder& layout) override;

    /// No fight can be started until the icons have landed. `funOver` gets the index of each icon as it arrives.
    void AddCoinsFX(materialsKey key, Callback<int> funOver, int fxnum);
    /// Empty for the middle of the screen.
    void SetCustomStartPoint(Ref<Node> start);

private:
    void WhenCreated() override;

    void ShowCoinsFX(materialsKey key, Ref<Node> end, int showCionNum, const Callback<int>& funOver);
    Routine CreateCion(materialsKey key, Vec2 start, Ref<Node> end, int index, Callback<int> funOver);
    Routine MayOnClick();

    Ref<Node> fxParent;
    Ref<Button> StartGameBtn;
    Ref<Node> CustomStartPoint;
    Ref<Node> StartPoint;
    RoutineHandle buttonReturn;
};

} // namespace kestrun
