#pragma once

#include "heroes/HeroInfo.h"
#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class HeroInfoItem;

/// What the windows share in which the player picks one hero kind of a quality. Their layouts are the piece
/// `HeroChoice`.
class HeroChoiceWindow : public UIWindowBase {
public:
    void Bind(Binder& layout) override;

protected:
    /// Lists the kinds, with none selected. Without `all`, a kind that the player has never owned cannot be picked.
    void ShowKinds(int targetQuality, bool all);
    /// For the confirm button, once a card is selected. The record is no part of the roster.
    virtual void OnChosen(const SharedHero& hero) = 0;

private:
    void ClickCall(HeroInfoItem& card);
    void OnOkClick();

    Ref<HeroInfoItem> cardItem;
    Ref<HeroInfoItem> m_nowSelectItem;
};

} // namespace kestrun
