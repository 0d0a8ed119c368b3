#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Text;

/// Stands in for a wallet's own screen. Every showing gets exactly one answer.
class PaymentSheet final : public Component {
public:
    void Bind(Binder& layout) override;

    /// `walletText` is a text's name and `yuan` the price. A sheet that is still open counts as cancelled.
    void Show(std::string_view walletText, std::string_view yuan, Callback<bool> paid);

private:
    void Answer(bool paid);

    Ref<Text> wallet;
    Ref<Text> amount;
    Callback<bool> onAnswer;
};

} // namespace kestrun
