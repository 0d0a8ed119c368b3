#pragma once

#include "engine/scene/Binder.h"
#include "frame/events/ObjectArray.h"
#include "ui/framework/UIBase.h"

namespace kestrun {

class UIWindowBase;

/// The layers of windows, from the back to the front. Each has its own stack.
enum class UIType { GameUI, Fixed, Normal, TopBar, PopUp, TipsUI };
constexpr std::size_t uiTypeCount = 6;

using UICallBack = Callback<UIWindowBase&, const ObjectArray&>;

/// The root component of every window. `UIManager` makes a window from the layout named after its class when it is
/// first opened, hides it when it closes, and uses it again; windows outlive scenes.
///
/// The layout's root gives the `layer`, and may give `effectTime` and `backdropAlpha`. Its own image is the backdrop,
/// the node "m_uiRoot" is what pops in, and the buttons "close" and "m_bgMask" (beside the panel) are bound here to
/// `OnClickClose`. A window's own `Bind` need not call this class's.
class UIWindowBase : public UIBase {
public:
    enum class WindowStatus { Create, Open, Close, OpenAnim, CloseAnim, Pause, Hide };

    /// At an opening without arguments.
    virtual void OnOpen() {}
    /// At an opening with arguments.
    virtual void OnOpenWith(const ObjectArray&) {}
    /// At the end of the default entering animation, so also when the window comes back from a pause.
    virtual void OnShow() {}
    /// Once on every kind of close, `UIManager::CloseAllUI` included: the place for clean-up.
    virtual void OnClose() {}
    virtual void OnHide() {}
    virtual void OnRefresh() {}

    /// Closes with the exit animation.
    virtual void OnClickClose();
    /// For a tap beside the panel.
    void OnClickNull() { OnClickClose(); }
    void Refresh();

    // An animation is complete when its routine ends. It is cut short when the window starts another or closes.
    virtual Routine EnterAnim();
    /// Hides the window at once.
    virtual Routine PauserAnim();
    /// Ends at once.
    virtual Routine ExitAnim();
    virtual void OnCompleteEnterAnim() {}
    virtual void OnCompletePauserAnim() {}
    virtual void OnCompleteExitAnim() {}

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    UIType Layer() const { return m_UIType; }
    /// From the start of the opening to the start of the closing, also while paused.
    bool IsOpen() const;

    WindowStatus windowStatus = WindowStatus::Create;

protected:
    /// Starts the panel's share of the default entering animation.
    void PopPanelIn();

    Ref<Node> m_uiRoot;
    /// The seconds that the default entering animation takes.
    float fEffTime = 0.2f;

private:
    friend class UIAnimManager;

    void BindBase(Binder& layout) final;

    UIType m_UIType = UIType::Normal;
    float backdropAlpha = 0.84f;
    RoutineHandle animation;
};

} // namespace kestrun
