#pragma once

#include "heroes/HeroInfo.h"
#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class HeroInfoItem;
class MaterialBgItem;
class Text;

/// Asks before a hero is disbanded. Its confirm button removes the hero and grants the return; any other close does
/// nothing.
class DisbandHeroConfirmWindow final : public UIWindowBase {
public:
    /// `disbanded` runs once the hero is gone.
    static void Ask(SharedHero hero, Callback<> disbanded);

    void Bind(Binder& layout) override;

private:
    void SetInfo(SharedHero hero);
    void OnClick();

    Ref<Text> m_TipsText;
    Ref<HeroInfoItem> card;
    Ref<MaterialBgItem> refundItem;
    Callback<> ClickCall;
};

} // namespace kestrun
