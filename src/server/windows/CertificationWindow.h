#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class InputField;
class Text;
enum class NetState;

/// Asks for a name and an identity card number before the first entry, and lets only an adult through. Neither is
/// stored or logged. A request ends unanswered if the window is hidden first.
class CertificationWindow final : public UIWindowBase {
public:
    /// The preference, true by default, that makes the loading screen open this window.
    static constexpr std::string_view neededKey = "NeedShow_CertificationWindow";

    void Bind(Binder& layout) override;
    void OnOpen() override;
    void OnClose() override;

    Callback<> SuccessCall;
    /// For a minor and for wrong data. The window stays open for another try.
    Callback<> FailCall;

private:
    void OnClickCertificationBtn();
    void Judge(NetState state, const std::string& reply);
    void Admit();
    void Refuse();
    void ClearInputs();

    Ref<InputField> nameInput;
    Ref<InputField> numberInput;
    Ref<Node> localNote;
    Ref<Text> localText;
};

/// Tells a minor that the game cannot be entered.
class ForBiddenGameWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
};

} // namespace kestrun
