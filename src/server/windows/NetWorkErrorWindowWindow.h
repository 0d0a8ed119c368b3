#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Text;

/// Holds the loading screen while the account's save cannot be downloaded. Its button tries again.
class NetWorkErrorWindowWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override { ShowCause(false); }
    /// For a save that came but cannot be read, which no retry may cure: adds a button to play without the account.
    void OfferWayOut(Callback<> leave);

    Callback<> ClickCall;

private:
    void ShowCause(bool isUnreadable);
    void OnClick();
    void OnLeaveClicked();

    Ref<Text> about;
    Ref<Node> leaveButton;
    Callback<> leaveCall;
};

} // namespace kestrun
