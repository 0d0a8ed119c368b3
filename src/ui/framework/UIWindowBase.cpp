/*
 * Supplies the behaviour that a window has unless it overrides it: the binding of its root
 * attributes and closing buttons, a pop-in with a fading backdrop, hiding on pause, and an exit
 * without animation. Closing goes through `UIManager`, and a refresh tells outside watchers before
 * the window itself.
 */
#include "ui/framework/UIWindowBase.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISystemEvent.h"

namespace kestrun {
namespace {

constexpr float enterScale = 0.31f;

} // namespace

void UIWindowBase::BindBase(Binder& layout) {
    using enum UIType;
    layout.Choice("layer", m_UIType,
                  {{"GameUI", GameUI},
                   {"Fixed", Fixed},
                   {"Normal", Normal},
                   {"TopBar", TopBar},
                   {"PopUp", PopUp},
                   {"TipsUI", TipsUI}});
    layout.Value("effectTime", fEffTime);
    layout.Value("backdropAlpha", backdropAlpha);
    layout.OptionalField("m_uiRoot", m_uiRoot);
    // Either button may be absent from a layout, so each is looked up before it is bound.
    if (layout.Find("m_bgMask"))
        layout.Click("m_bgMask", this, &UIWindowBase::OnClickNull);
    if (layout.Find("close"))
        layout.Click("close", this, &UIWindowBase::OnClickClose);
}

void UIWindowBase::OnClickClose() {
    UIManager::CloseUIWindow(*this);
}

void UIWindowBase::Refresh() {
    UISystemEvent::Dispatch(*this, UIEvent::OnRefresh);
    OnRefresh();
}

void UIWindowBase::PopPanelIn() {
    if (m_uiRoot) {
        // A tween left from an earlier entry would work against this one, so it ends before the
        // scale is set back.
        Tweens::Kill(m_uiRoot);
        m_uiRoot->SetScale(enterScale);
        Tweens::Scale(m_uiRoot, 1, fEffTime).SetEase(Ease::OutBack);
    }
}

Routine UIWindowBase::EnterAnim() {
    PopPanelIn();
    if (Image* backdrop = GetNode().TryGet<Image>()) {
        Tweens::Kill(backdrop);
        backdrop->SetColor({0, 0, 0, 0});
        backdrop->TweenAlpha(backdropAlpha, fEffTime);
    }
    // The tweens run beside this routine. The wait makes `OnShow` come when they are due to end,
    // and applies even without a panel or backdrop.
    co_await Wait::Seconds(fEffTime);
    OnShow();
}

Routine UIWindowBase::PauserAnim() {
    Hide();
    co_return;
}

Routine UIWindowBase::ExitAnim() {
    co_return;
}

bool UIWindowBase::IsOpen() const {
    using enum WindowStatus;
    // `Hide` and `Pause` count as open, as do `Open` and `OpenAnim`.
    return windowStatus != Create && windowStatus != CloseAnim && windowStatus != Close;
}

} // namespace kestrun
