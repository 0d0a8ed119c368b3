#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Text;

/// A message with one button. Call `SetInfo` after opening it.
class TipsConfirmWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    /// `clickcall` runs once, after the button has closed the window.
    void SetInfo(std::string tips, Callback<> clickcall = {});

private:
    void OnClick();

    Ref<Text> m_Tips;
    Callback<> OkCall;
};

} // namespace kestrun
