/*
 * Opens, hides, closes and destroys windows. `s_UIs` lists the open ones by name and `s_hideUIs`
 * the closed ones kept for reuse, while `stacks` is asked for the top window of a layer. Opening
 * takes a closed window or makes one, lists it as open, pauses the window below, runs the open
 * hook and starts the enter animation. Closing takes it off the open list at once, but
 * FinishClosing, which runs the close hook and lists it for reuse, waits for the exit animation if
 * there is one.
 */
#include "ui/framework/UIManager.h"

#include "engine/app/Failures.h"
#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UserInterface.h"
#include "engine/ui/Widget.h"
#include "frame/PersistentInstance.h"
#include "frame/audio/AudioMgr.h"
#include "frame/events/GlobalEvent.h"
#include "tables/keys/Audio.h"
#include "ui/framework/UIAnimManager.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UISystemEvent.h"

namespace kestrun {
namespace {

using Status = UIWindowBase::WindowStatus;

/// Announces a step and runs the window's hook for it. A failure is reported after `failurePrefix` and does not stop
/// the manager.
template <class Hook>
void RunHook(UIWindowBase& window, UIEvent event, std::string_view failurePrefix, Hook hook) {
    // Both calls share the block, so an exception out of the dispatch also skips the hook.
    try {
        UISystemEvent::Dispatch(window, event);
        std::invoke(hook, window);
    } catch (const std::exception& failure) {
        ReportFailure(fmt::format("{}{}", failurePrefix, failure.what()));
    }
}

std::string HookFailure(const UIWindowBase& window, std::string_view hookName) {
    return fmt::format("{} {} Exception: ", window.UIName(), hookName);
}

// A name whose windows have all been removed keeps an empty list, so both no list and an empty one
// give null.
Ref<UIWindowBase> LastOf(const std::vector<Ref<UIWindowBase>>* windows) {
    return windows && !windows->empty() ? windows->back() : nullptr;
}

// The result is a copy, so callers can open, close or destroy windows while they walk it.
std::vector<Ref<UIWindowBase>> AllOf(const OrderedMap<std::string, std::vector<Ref<UIWindowBase>>>& byName) {
    std::vector<Ref<UIWindowBase>> all;
    for (const auto& [name, windows] : byName)
        all.insert(all.end(), windows.begin(), windows.end());
    return all;
}

void SetTouchable(UIWindowBase& window, bool value) {
    window.GetNode().GetOrAdd<Widget>().touchable = value;
}

} // namespace

REGISTER_CLASS(UIManager);

UIManager& UIManager::Instance() {
    return PersistentInstance<UIManager>("UIPrefabs/UIManager");
}

void UIManager::Bind(Binder& layout) {
    layout.Field(".", layers);
    layout.Field(".", animations);
}

Ref<UIWindowBase> UIManager::OpenUIWindow(const std::string& UIName, UICallBack callback, bool isOpenParams,
                                          const ObjectArray& objs) {
    UIManager& manager = Instance();
    // A second request for the window on top of the Normal layer gives an empty Ref, which callers
    // must expect.
    if (const auto top = manager.stacks.GetLastUI(UIType::Normal); top && top->UIName() == UIName)
        return {};
    const Ref<UIWindowBase> hidden = GetHideUI(UIName);
    // A new window is put into `s_hideUIs` as well, so AddUI finds it there either way.
    UIWindowBase& window = hidden ? *hidden : CreateUIWindow(UIName);
    manager.AddUI(window);
    // Must come before OnUIOpen, while the layer's last window is still the one to be covered.
    if (const auto below = manager.stacks.GetLastUI(window.Layer()); below && below->IsOpen())
        manager.animations->StartPauseAnim(*below);
    manager.stacks.OnUIOpen(window);
    manager.layers->SetLayer(window);
    // Set before the hook runs, so that any other status afterwards shows that the hook changed
    // it.
    window.windowStatus = Status::OpenAnim;
    if (window.Layer() == UIType::PopUp)
        AudioMgr::PlaySFX2D(AudioKey::UIOpen);
    // The arguments reach either the hook or the callback: with `isOpenParams` OnOpenWith takes
    // them and the callback gets an empty array, otherwise OnOpen runs without them and the
    // callback gets them.
    RunHook(window, UIEvent::OnOpen, HookFailure(window, "OnOpen"),
            [&](UIWindowBase&) { isOpenParams ? window.OnOpenWith(objs) : window.OnOpen(); });
    // Its own hook may have closed it, or covered it with another window.
    if (window.windowStatus == Status::OpenAnim)
        manager.animations->StartEnterAnim(
            window,
            {window, [&window, callback, args = isOpenParams ? ObjectArray() : objs] { callback(window, args); }});
    return window;
}

void UIManager::OpenUIAsync(const std::string& UIName, UICallBack callback, const ObjectArray& objs) {
    // Captures copies, since the call may run after this function has returned. Non-empty `objs`
    // go to the window's OnOpenWith.
    const Callback<> open{Instance(), [=] { OpenUIWindow(UIName, callback, !objs.empty(), objs); }};
    if (GetHideUI(UIName))
        open();
    else
        Use<Resources>().LoadLater(open);
}

void UIManager::CloseUIWindow(UIWindowBase& window, bool isPlayAnim, UICallBack callback, const ObjectArray& objs) {
    UIManager& manager = Instance();
    // Throws for a window that is not open, before anything else has changed.
    manager.RemoveUI(window);
    // This path runs neither the callback nor ResumeTopOf.
    if (!isPlayAnim)
        return manager.FinishClosing(window);
    window.windowStatus = Status::CloseAnim;
    // A second tap during the exit animation would act, and close, twice.
    SetTouchable(window, false);
    manager.animations->StartExitAnim(window, {window, [&manager, &window, callback, objs] {
                                                   Guarded([&] { callback(window, objs); });
                                                   // Tells the stacks that the window is closed before
                                                   // ResumeTopOf asks them for the top.
                                                   manager.FinishClosing(window);
                                                   manager.ResumeTopOf(window.Layer());
                                               }});
}

void UIManager::CloseUIWindow(const std::string& UIName, bool isPlayAnim, UICallBack callback,
                              const ObjectArray& objs) {
    // With several windows of this name, the one opened last is closed.
    if (const auto window = GetUI(UIName))
        CloseUIWindow(*window, isPlayAnim, std::move(callback), objs);
    else
        Log::Error("CloseUIWindow Error UI ->{}<-  not Exist!", UIName);
}

void UIManager::CloseAllUI(bool isPlayerAnim) {
    for (const auto window : OpenWindows()) {
        // One window's closing hook may have closed another.
        if (window->IsOpen())
            CloseUIWindow(*window, isPlayerAnim);
    }
}

void UIManager::CloseLastUI(UIType layer) {
    Instance().stacks.CloseLastUIWindow(layer);
}

Ref<UIWindowBase> UIManager::GetUI(const std::string& UIName) {
    return LastOf(Instance().s_UIs.Find(UIName));
}

Ref<UIWindowBase> UIManager::GetHideUI(const std::string& UIName) {
    const Ref<UIWindowBase> window = LastOf(Instance().s_hideUIs.Find(UIName));
    if (window)
        Log::Info("UIManager:: {}", UIName);
    return window;
}

// The key is the name followed by the number: window 0 of "Bag" has the key "Bag0".
UIWindowBase& UIManager::GetUIWindowByEventKey(std::string_view key) {
    for (const auto window : OpenWindows()) {
        if (window->UIEventKey() == key)
            return *window;
    }
    throw std::out_of_range(fmt::format("UIManager: GetUIWindowByEventKey error dont find UI name: ->{}<-  {}", key,
                                        key.substr(0, key.size() - 1)));
}

std::vector<Ref<UIWindowBase>> UIManager::OpenWindows() {
    return AllOf(Instance().s_UIs);
}

bool UIManager::GetIsExits(UIWindowBase& window) {
    return std::ranges::count(OpenWindows(), Ref(&window)) > 0;
}

bool UIManager::GetIsExitsHide(UIWindowBase& window) {
    return std::ranges::count(AllOf(Instance().s_hideUIs), Ref(&window)) > 0;
}

bool UIManager::UIShowing(const std::string& UIName) {
    const auto* windows = Instance().s_UIs.Find(UIName);
    // Being listed as open is not enough, since HideUI leaves a window in `s_UIs`.
    return windows && std::ranges::any_of(*windows, &Component::IsRunning);
}

int UIManager::ShowingCount() {
    return static_cast<int>(std::ranges::count_if(OpenWindows(), &Component::IsRunning));
}

int UIManager::GetNormalUICount() {
    return Instance().stacks.Count(UIType::Normal);
}

// Opens without an animation, and leaves the lists and stacks as they are.
void UIManager::ShowUI(UIWindowBase& window) {
    window.windowStatus = Status::Open;
    window.Show();
    RunHook(window, UIEvent::OnShow, HookFailure(window, "OnShow"), &UIWindowBase::OnShow);
}

// The window stays listed as open, so ShowUI can bring it back and GetUI still finds it.
void UIManager::HideUI(UIWindowBase& window) {
    window.windowStatus = Status::Hide;
    window.Hide();
    RunHook(window, UIEvent::OnHide, HookFailure(window, "OnHide"), &UIWindowBase::OnHide);
}

void UIManager::ShowOtherUI(const std::string& UIName) {
    for (const auto window : OpenWindows()) {
        if (window->UIName() != UIName)
            ShowUI(*window);
    }
}

void UIManager::HideOtherUI(const std::string& UIName) {
    for (const auto window : OpenWindows()) {
        if (window->UIName() != UIName)
            HideUI(*window);
    }
}

UIWindowBase& UIManager::CreateUIWindow(const std::string& UIName) {
    UIManager& manager = Instance();
    // For "Bag" the path is "UIPrefabs/Bag_P/Bag".
    Node& node = Instantiate(fmt::format("UIPrefabs/{0}_P/{0}", UIName), manager.GetNode());
    // Must come before the hook and the lists, because UIName reads the node's name.
    node.name = UIName;
    UIWindowBase& window = node.Get<UIWindowBase>();
    // Init stores the number before it calls OnInit, so a window whose hook throws is still
    // numbered, and it is kept.
    RunHook(window, UIEvent::OnInit,
            "OnInit Exception: ", [&](UIWindowBase&) { window.Init(manager.GetUIID(UIName)); });
    manager.s_hideUIs[UIName].push_back(window);
    window.Hide();
    // OpenUIWindow sets the layer again, but only after AddUI has sent the node's parent with its
    // UIShow event, so the parent must be right by now.
    manager.layers->SetLayer(window);
    return window;
}

void UIManager::DestroyUI(UIWindowBase& window) {
    UIManager& manager = Instance();
    // Ends repeated calls, such as one from the window's own destroy hook or a later pass of
    // DestroyAllUI.
    if (window.GetNode().IsDoomed())
        return;
    Log::Info("UIManager DestroyUI {}", window.UIName());
    // The window is used until the end of this method, so this call must not free it at once.
    window.GetNode().Destroy();
    // RemoveUI would throw for a closed window or one in its exit animation.
    if (GetIsExits(window))
        manager.RemoveUI(window);
    window.windowStatus = Status::Close;
    UIAnimManager::Cancel(window);
    manager.stacks.OnUIClose(window);
    std::erase(manager.s_hideUIs[window.UIName()], Ref(&window));
    RunHook(window, UIEvent::OnDestroy, "OnDestroy :", &UIWindowBase::OnUIDestroy);
}

void UIManager::DestroyAllActiveUI() {
    for (const auto window : OpenWindows())
        DestroyUI(*window);
}

void UIManager::DestroyAllHideUI() {
    for (const auto window : AllOf(Instance().s_hideUIs))
        DestroyUI(*window);
}

void UIManager::DestroyAllUI() {
    DestroyAllActiveUI();
    DestroyAllHideUI();
    // A window in its exit animation is in neither list.
    for (const auto window : UIManagerGo().AllInChildren<UIWindowBase>())
        DestroyUI(*window);
    // Comes last, so that the OnDestroy events above are sent before the clearing.
    UISystemEvent::Clear();
}

void UIManager::SetEventSystemEnable(bool enable) {
    Use<UserInterface>().inputEnabled = enable;
}

float UIManager::GetFPS() {
    ++frameCount;
    passedTime += Time::Delta();
    if (passedTime >= fpsByDeltatime)
        realtimeFPS = static_cast<float>(std::exchange(frameCount, 0)) / std::exchange(passedTime, 0.f);
    return realtimeFPS;
}

int UIManager::GetUIID(const std::string& UIName) {
    const auto* windows = s_UIs.Find(UIName);
    if (!windows)
        return 0;
    // Starts at the number of open windows and skips those in use: with 0 and 2 open it tries 2,
    // then returns 3.
    int id = static_cast<int>(windows->size());
    while (std::ranges::count(*windows, id, &UIBase::UIID) > 0)
        ++id;
    return id;
}

void UIManager::AddUI(UIWindowBase& window) {
    std::erase(s_hideUIs[window.UIName()], Ref(&window));
    s_UIs[window.UIName()].push_back(window);
    // Undoes the lock that CloseUIWindow sets for the exit animation, since a reused window would
    // otherwise ignore touches.
    SetTouchable(window, true);
    window.Show();
    GlobalEvent::DispatchEvent(EMCommonEvent::UIShow, {Ref(window.GetNode().Parent())});
}

void UIManager::RemoveUI(UIWindowBase& window) {
    auto* windows = s_UIs.Find(window.UIName());
    if (!windows || std::erase(*windows, Ref(&window)) == 0)
        throw std::logic_error(fmt::format("UIManager: RemoveUI error dont find {0}: ->{1}<-  {1} ({2})",
                                           windows ? "UI" : "UI name", window.UIName(), DescribeType(typeid(window))));
    if (!IsHasUIShowing())
        GlobalEvent::DispatchEvent(EMCommonEvent::UIEmpty);
}

void UIManager::FinishClosing(UIWindowBase& window) {
    // When a window closes without an exit animation, its enter or pause animation may still be
    // running.
    UIAnimManager::Cancel(window);
    window.windowStatus = Status::Close;
    RunHook(window, UIEvent::OnClose, HookFailure(window, "OnClose"), &UIWindowBase::OnClose);
    stacks.OnUIClose(window);
    // Listed for reuse only after the hook, so an OnClose that opens the same name does not get
    // this window back.
    s_hideUIs[window.UIName()].push_back(window);
    window.Hide();
}

void UIManager::ResumeTopOf(UIType layer) {
    // A top window with any other status, such as one hidden by HideUI, is left as it is.
    if (const auto top = stacks.GetLastUI(layer); top && top->windowStatus == Status::Pause)
        animations->StartEnterAnim(*top);
}

} // namespace kestrun
