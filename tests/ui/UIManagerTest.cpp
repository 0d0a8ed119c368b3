/*
 * Drives the window manager through opening, covering, closing and destroying small test windows.
 * The windows write down which hooks ran, and the fixture writes down the global events, so a test
 * can compare whole sequences as text. Failures thrown in hooks are caught by the framework, and a
 * test must take them or the base class fails it.
 */
#include "ui/framework/UIManager.h"
#include "frame/events/GlobalEvent.h"
#include "support/AppTest.h"
#include "ui/framework/UISystemEvent.h"

namespace kestrun {
namespace {

using Status = UIWindowBase::WindowStatus;

class CountingWindow final : public UIWindowBase {
public:
    void OnOpen() override { steps += "open "; }
    void OnOpenWith(const ObjectArray& args) override {
        // The first argument picks the behaviour: true closes the window from inside its own
        // opening, false throws.
        args.Get<bool>(0) ? OnClickClose() : throw std::runtime_error("broken");
    }
    void OnShow() override { steps += "show "; }
    void OnClose() override { steps += "close "; }

    Routine EnterAnim() override {
        // Closes before the base animation has begun, so a window can be gone before its first
        // frame of entering.
        if (closesOnEntering)
            OnClickClose();
        co_await UIWindowBase::EnterAnim();
    }

    std::string steps;
    bool closesOnEntering = false;
};
REGISTER_CLASS(CountingWindow);

class BrokenWindow final : public UIWindowBase {
public:
    void OnInit() override { throw std::runtime_error("unmade"); }
    void OnClose() override { throw std::runtime_error("stuck"); }
};
REGISTER_CLASS(BrokenWindow);

class UIManagerTest : public AppTest, public Object {
protected:
    UIManagerTest() {
        // Lower and Upper share a layer, so one can cover the other. Tip has a layer of its own
        // and leaves them active.
        for (const auto& [name, layer] : {std::pair{"Lower", "Normal"}, {"Upper", "Normal"}, {"Tip", "TipsUI"}})
            Use<Resources>().Put(fmt::format("UIPrefabs/{0}_P/{0}.xml", name),
                                 fmt::format(R"(<Dialog class="CountingWindow" layer="{}"/>)", layer));
        Use<Resources>().Put("UIPrefabs/Broken_P/Broken.xml", R"(<Dialog class="BrokenWindow" layer="PopUp"/>)");
        // The fixture is an `Object` so that it can be the owner of these handlers.
        GlobalEvent::AddEvent(EMCommonEvent::UIShow, {this, &UIManagerTest::OnShow});
        GlobalEvent::AddEvent(EMCommonEvent::UIEmpty, {this, &UIManagerTest::OnEmpty});
    }
    static Ref<CountingWindow> Open(const std::string& name) {
        return UIManager::OpenUIWindow(name).As<CountingWindow>();
    }
    void OnShow() { events += "show "; }
    void OnEmpty() { events += "empty "; }

    std::string events;
};

TEST_F(UIManagerTest, AWindowPausesTheOneBelowInItsLayerAndBringsItBack) {
    const auto lower = Open("Lower");
    const auto upper = Open("Upper");
    // Upper is already open in its layer, so a second request gives no window.
    EXPECT_FALSE(Open("Upper"));
    StepSeconds(1);
    EXPECT_EQ(lower->windowStatus, Status::Pause) << "its enter animation must not finish later";
    EXPECT_FALSE(lower->IsActive());

    upper->OnClickClose();
    StepSeconds(1);
    EXPECT_EQ(lower->windowStatus, Status::Open);
    // Lower was covered before it finished entering, so its one "show" comes only after Upper has
    // closed.
    EXPECT_EQ(lower->steps, "open show ");
    EXPECT_EQ(events, "show show empty ");
    EXPECT_THROW(upper->OnClickClose(), std::logic_error);
    // A closed window is kept hidden and used again, so the same object comes back.
    EXPECT_EQ(Open("Upper"), upper);
}

TEST_F(UIManagerTest, ClosingAllRunsEachClosingHookOnce) {
    const auto lower = Open("Lower");
    const auto first = Open("Tip");
    const auto second = Open("Tip");
    EXPECT_TRUE(lower->IsActive());
    // Tip may be open twice at once, and the second gets a number in its key to tell them apart.
    EXPECT_EQ(second->UIEventKey(), "Tip1");
    UIManager::CloseAllUI();
    StepSeconds(1);
    // All three were closed before any frame ran, so none of them reached "show".
    for (const auto window : {lower, first, second})
        EXPECT_EQ(window->steps, "open close ");
    EXPECT_FALSE(UIManager::IsHasUIShowing());
}

TEST_F(UIManagerTest, AWindowsHooksMayFailOrCloseItsWindow) {
    const auto closed = UIManager::OpenUIWindow("Lower", {}, true, {true});
    const auto failed = UIManager::OpenUIWindow("Upper", {}, true, {false});
    const auto broken = UIManager::OpenUIWindow("Broken");
    StepSeconds(1);
    EXPECT_FALSE(closed->IsActive());
    EXPECT_EQ(failed->windowStatus, Status::Open);
    // A failure in `OnInit` or `OnOpenWith` does not stop the opening, and one in `OnClose` does
    // not keep the window from being hidden.
    EXPECT_EQ(broken->windowStatus, Status::Open);
    broken->OnClickClose();
    EXPECT_TRUE(UIManager::GetIsExitsHide(*broken));
    EXPECT_THAT(TakeFailures(), testing::ElementsAre("Upper OnOpen Exception: broken", "OnInit Exception: unmade",
                                                     "Broken OnClose Exception: stuck"));
}

TEST_F(UIManagerTest, AWindowThatClosesAsItStartsToEnterIsNeverShown) {
    // Creating the window ahead of `Open` gives the test a chance to set the flag. `Open` then
    // uses this same object.
    auto& window = static_cast<CountingWindow&>(UIManager::CreateUIWindow("Lower"));
    window.closesOnEntering = true;
    Open("Lower");
    StepSeconds(1);
    EXPECT_EQ(window.steps, "open close ");
}

TEST_F(UIManagerTest, WatchersOfAllWindowsHearFirstAndTheirFailureStopsNothing) {
    UISystemEvent::RegisterEvent("Tip", UIEvent::OnOpen, {this, [this] { events += "tip "; }});
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnOpen, {this, [this] {
                                                            events += "any ";
                                                            throw std::runtime_error("broken");
                                                        }});
    EXPECT_EQ(Open("Tip")->steps, "open ");
    EXPECT_THAT(TakeFailures(), testing::ElementsAre("UISystemEvent Dispatch error:broken"));
    UISystemEvent::RemoveAllUIEvent(UIEvent::OnOpen, this);
    Open("Lower");
    // The watcher of all windows is heard before Tip's own, although it was registered later, and
    // its exception does not keep Tip's from running. After its removal Lower adds only the global
    // "show".
    EXPECT_EQ(events, "show any tip show ");
}

TEST_F(UIManagerTest, DestroyingTakesOpenAndHiddenWindowsOnceEach) {
    const auto lower = Open("Lower");
    const auto upper = Open("Upper");
    const auto tip = Open("Tip");
    tip->OnClickClose();
    UIManager::DestroyUI(*upper);
    UIManager::DestroyAllUI();
    Step();
    // The three were open, covered and closed when destroyed, and each reference has become empty.
    EXPECT_FALSE(lower || upper || tip);
    EXPECT_EQ(UIManager::GetNormalUICount(), 0);
    // Upper's old object is gone, so this must make a new one.
    EXPECT_TRUE(Open("Upper"));
}

} // namespace
} // namespace kestrun
