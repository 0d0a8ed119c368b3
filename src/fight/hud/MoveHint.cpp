#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Joystick.h"

namespace kestrun {

/// Shows how to steer at the start of a fight, until the player first does.
class MoveHint final : public UIComponent {
public:
    void Bind(Binder& layout) override {
        UIComponent::Bind(layout);
        layout.Require("../etcJoystick").Get<Joystick>().moveStarted.Add(this, &MoveHint::FadeAway);
    }

private:
    static constexpr float fadeTime = 0.25f;

    void FadeAway() {
        GetWidget().TweenAlpha(0, fadeTime).OnComplete({this, [this] { GetNode().Destroy(); }});
    }
};

REGISTER_CLASS(MoveHint);

} // namespace kestrun
