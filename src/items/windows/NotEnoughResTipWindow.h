#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Image;
class Text;
enum class materialsKey;

/// Says which material is short and offers the way to more. It is opened with the `materialsKey`.
class NotEnoughResTipWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpenWith(const ObjectArray& objs) override;

private:
    void OnJumpClicked();

    Ref<Text> txtDesc;
    Ref<Image> icon;
    Ref<Node> objJump;
    materialsKey k{};
};

} // namespace kestrun
