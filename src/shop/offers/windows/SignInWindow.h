#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Button;
class SignInItem;

/// Shows the seven days of the sign-in, and claims today's award, plainly or doubled for a video.
class SignInWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    void OnClose() override;

private:
    void OnADClickCB();
    void Award(bool ad);

    std::vector<Ref<SignInItem>> days;
    Ref<Button> btAD;
    Ref<Button> btAward;
};

} // namespace kestrun
