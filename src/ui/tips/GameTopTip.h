#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Text;

/// The toast at the top of the screen. There is one for all scenes, made on first use and drawn above every window.
class GameTopTip final : public Component {
public:
    /// Shows the text until 1.5 seconds after the last call.
    static void Tips(std::string str);
    /// The text on show; empty while the toast is hidden.
    static std::string Shown();

    void Bind(Binder& layout) override;

private:
    static GameTopTip& Instance();
    void HideWindow();

    Ref<Node> toast;
    Ref<Text> txt_info;
};

} // namespace kestrun
