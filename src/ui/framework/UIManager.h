#pragma once

#include "engine/base/OrderedMap.h"
#include "ui/framework/UIStackManager.h"

namespace kestrun {

class UIAnimManager;
class UILayerManager;

/// Opens, stacks, closes and reuses all windows, which are known by the names of their classes. Opening a window pauses
/// the one below it in the same layer, and closing it with the exit animation brings that one back. The manager is made
/// on first use and outlives scenes, and so do the windows.
///
/// It sends `EMCommonEvent::UIShow` at each opening, and `UIEmpty` when a close leaves no window visible.
class UIManager final : public Component {
public:
    /// Empty if that window already tops the `Normal` stack.
    template <class T>
    static Ref<T> OpenUIWindow() {
        return OpenUIWindow(NameOf<T>()).template As<T>();
    }
    template <class T>
    static Ref<T> OpenUIWindow(const ObjectArray& objs) {
        return OpenUIWindow(NameOf<T>(), {}, true, objs).template As<T>();
    }
    /// `objs` go to the window if `isOpenParams` is set, and otherwise to `callback`, which runs once it has entered.
    static Ref<UIWindowBase> OpenUIWindow(const std::string& UIName, UICallBack callback = {},
                                          bool isOpenParams = false, const ObjectArray& objs = {});
    /// Opens in a later frame, unless a hidden window of that name is at hand.
    static void OpenUIAsync(const std::string& UIName, UICallBack callback = {}, const ObjectArray& objs = {});

    /// Throws if the window is not open. `callback` runs at the end of the exit animation.
    static void CloseUIWindow(UIWindowBase& window, bool isPlayAnim = true, UICallBack callback = {},
                              const ObjectArray& objs = {});
    /// Only logs if no window of that name is open.
    static void CloseUIWindow(const std::string& UIName, bool isPlayAnim = true, UICallBack callback = {},
                              const ObjectArray& objs = {});
    template <class T>
    static void CloseUIWindow(bool isPlayAnim = true) {
        CloseUIWindow(NameOf<T>(), isPlayAnim);
    }
    static void CloseAllUI(bool isPlayerAnim = false);
    static void CloseLastUI(UIType layer);

    /// The open window of that name that was opened last, paused or not.
    static Ref<UIWindowBase> GetUI(const std::string& UIName);
    template <class T>
    static Ref<T> GetUI() {
        return GetUI(NameOf<T>()).template As<T>();
    }
    static Ref<UIWindowBase> GetHideUI(const std::string& UIName);
    /// Throws if no open window has the key.
    static UIWindowBase& GetUIWindowByEventKey(std::string_view key);
    /// Every open window, paused or not.
    static std::vector<Ref<UIWindowBase>> OpenWindows();
    static bool GetIsExits(UIWindowBase& window);
    /// Whether the window lies ready for reuse.
    static bool GetIsExitsHide(UIWindowBase& window);

    // These count visible windows only.
    static bool IsHasUIShowing() { return ShowingCount() > 0; }
    static bool UIShowing(const std::string& UIName);
    static int ShowingCount();
    static int GetNormalUICount();

    // These change what is visible, and leave lists and stacks alone.
    static void ShowUI(UIWindowBase& window);
    static void HideUI(UIWindowBase& window);
    static void ShowUI(const std::string& UIName) { ShowUI(*GetUI(UIName)); }
    static void HideUI(const std::string& UIName) { HideUI(*GetUI(UIName)); }
    static void ShowOtherUI(const std::string& UIName);
    static void HideOtherUI(const std::string& UIName);

    /// Makes a window ahead of its first opening.
    static UIWindowBase& CreateUIWindow(const std::string& UIName);
    static void DestroyUI(UIWindowBase& window);
    static void DestroyAllActiveUI();
    static void DestroyAllHideUI();
    static void DestroyAllUI();

    static void SetEventSystemEnable(bool enable);
    /// Holds the layers; what is added to it lies above all windows.
    static Node& UIManagerGo() { return Instance().GetNode(); }

    template <class T>
    static std::string NameOf() {
        return std::string(ClassRegistry::NameOf(typeid(T)));
    }

    /// Call it once a frame. It gives the frame rate over the last measuring span.
    float GetFPS();

    void Bind(Binder& layout) override;

private:
    using Windows = OrderedMap<std::string, std::vector<Ref<UIWindowBase>>>;

    /// The measuring span, in seconds.
    static constexpr float fpsByDeltatime = 1.5f;

    static UIManager& Instance();
    int GetUIID(const std::string& UIName);
    void AddUI(UIWindowBase& window);
    void RemoveUI(UIWindowBase& window);
    void FinishClosing(UIWindowBase& window);
    void ResumeTopOf(UIType layer);

    Ref<UILayerManager> layers;
    Ref<UIAnimManager> animations;
    UIStackManager stacks;
    Windows s_UIs;
    Windows s_hideUIs;
    float passedTime = 0;
    int frameCount = 0;
    float realtimeFPS = 0;
};

} // namespace kestrun
