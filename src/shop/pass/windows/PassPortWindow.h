#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Animator;
class Button;
class DynamicInfinityListRenderer;
class Slider;
class Text;

/// The season's pass: its time, the progress, and a row of rewards for each level. It follows the `EMPassPort` events
/// while it is open. Its openers see to it that the pass is unlocked.
class PassPortWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    void OnClose() override;
    /// Ends at once; the layout has a clip of its own.
    Routine EnterAnim() override;

private:
    void updateView();
    void updateLevel();
    void refreshItem();
    void updateTime();
    void updateExp();
    void updateBtnDesc();
    void renderItem();
    void onBtnGet();
    void onBtnTips();

    Ref<Node> currencyBar;
    Ref<DynamicInfinityListRenderer> dlRender;
    Ref<Slider> imgProgress;
    Ref<Text> txtProgress;
    Ref<Text> txtCountdown;
    Ref<Text> txtNextLevel;
    Ref<Button> btnBuy;
    Ref<Button> btnGetAll;
    Ref<Animator> ani;
};

} // namespace kestrun
