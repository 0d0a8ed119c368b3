#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

/// Asks before a waiting mission is deleted.
class SuddenTaskDeleteWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnClose() override { ClickCall = {}; }

    /// Runs if the player confirms. Set it after each opening.
    Callback<> ClickCall;

private:
    void OnDeleClick();
};

} // namespace kestrun
