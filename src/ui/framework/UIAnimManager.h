#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

/// Runs the windows' animations, on the manager's node so that hiding a window does not stop them, and sets a window's
/// status when one ends. A window has one animation at a time.
class UIAnimManager final : public Component {
public:
    void StartEnterAnim(UIWindowBase& window, Callback<> done = {});
    void StartPauseAnim(UIWindowBase& window);
    void StartExitAnim(UIWindowBase& window, Callback<> done);
    static void Cancel(UIWindowBase& window) { window.animation.Stop(); }

private:
    struct Kind;

    void Start(UIWindowBase& window, const Kind& kind, Callback<> done);
    static Routine Run(Ref<UIWindowBase> window, Kind kind, Callback<> done);
};

} // namespace kestrun
