#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Image;
class Text;

/// One setting of the pause window, which a tap switches or steps on.
class PauseItem final : public Component {
public:
    enum class Type { Music, Sound, Joystick, DamageNumbers, Vibration, Quality };

    void Bind(Binder& layout) override;
    void updateItem(Type setting);

private:
    void onClick();
    void ShowSwitch(std::string_view label, std::string_view iconPrefix, bool on);

    Ref<Text> txtDesc;
    Ref<Image> icon;
    Type type = Type::Music;
};

} // namespace kestrun
