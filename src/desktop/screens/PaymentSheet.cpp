/*
 * Shows a price with a button to pay and one to cancel, and passes the choice to the callback
 * given to Show.
 */
#include "desktop/screens/PaymentSheet.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace kestrun {

REGISTER_CLASS(PaymentSheet);

void PaymentSheet::Bind(Binder& layout) {
    layout.Field("wallet", wallet);
    layout.Field("amount", amount);
    layout.Click("pay", this, [this] { Answer(true); });
    layout.Click("cancel", this, [this] { Answer(false); });
}

void PaymentSheet::Show(std::string_view walletText, std::string_view yuan, Callback<bool> paid) {
    // Must come before onAnswer is replaced, or an earlier payment still open would go without its
    // answer.
    Answer(false);
    onAnswer = std::move(paid);
    wallet->SetNamedText(std::string(walletText));
    amount->SetText("¥" + std::string(yuan));
    SetActive(true);
}

void PaymentSheet::Answer(bool paid) {
    SetActive(false);
    std::exchange(onAnswer, {})(paid);
}

} // namespace kestrun
