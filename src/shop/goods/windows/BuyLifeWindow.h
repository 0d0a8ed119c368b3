#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Button;
class Image;
class StaminaOffer;
class Text;

/// Sells stamina for a video or for gems. The currency bar opens it, and so does a fight that costs more than the
/// player has.
class BuyLifeWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;

private:
    struct Half {
        void Bind(Binder& layout, const std::string& id);
        void Show(const StaminaOffer& offer, int usedUpText);

        Ref<Text> count;
        Ref<Text> left;
        Ref<Button> button;
    };

    void OnADClickCB();
    void Take(const StaminaOffer& offer);

    Half video;
    Half gems;
    Ref<Text> txtCash;
    Ref<Image> imgConsume;
};

} // namespace kestrun
