#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Image;
class Text;

/// A banner at the top of the screen, like a phone's. A tap dismisses it, and a newer one replaces it.
class HostNotification final : public Component {
public:
    void Bind(Binder& layout) override;

    /// Stays until it is tapped. `text` is a text's name.
    void ShowWarning(std::string_view text);
    /// Stays long enough for the code to be typed.
    void ShowLoginCode(std::string code);

private:
    void Show(std::string_view picture, std::string_view text, std::string detailText);
    Routine HideLater();

    Ref<Image> icon;
    Ref<Text> message;
    Ref<Text> detail;
};

} // namespace kestrun
