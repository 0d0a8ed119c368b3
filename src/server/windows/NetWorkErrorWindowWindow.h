#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

/// Holds the loading screen while the account's save cannot be downloaded. Its one button tries again.
class NetWorkErrorWindowWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;

    Callback<> ClickCall;

private:
    void OnClick();
};

} // namespace kestrun
