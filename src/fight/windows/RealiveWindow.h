#pragma once

#include "fight/windows/FightWindow.h"

namespace kestrun {

class Image;
class Text;

/// Offers the fallen leader a revive, for a video or a price, while a countdown runs. Declining, or letting the time
/// run out, loses the fight.
class RealiveWindow final : public FightWindow {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    /// Declines.
    void OnClickClose() override;

private:
    void EachFrame() override;
    void ShowPrice();
    void OnADBuy();
    /// Pays with a revive coin if the player has one, and otherwise with gems.
    void onDiamondBuy();
    void Revive();

    Ref<Image> imgProgress;
    Ref<Text> txtCountdown;
    Ref<Text> txtRealiveCount;
    Ref<Node> objCashBT;
    Ref<Text> txtCash;
    Ref<Image> imgCashBT;
    Ref<Node> objFuHuoBiBT;
    Ref<Text> txtFuHuoBi;
    Ref<Image> imgFuHuoBiBT;
    Ref<Node> objADBT;
    /// Seconds left.
    float fCountdown = 0;
    /// The countdown is held while the player buys gems.
    bool bStop = false;
};

} // namespace kestrun
