/*
 * Switches the main scene between its pages and keeps the tab bar in step. The start, a tap or a
 * jumper calls `ChangePage`, which runs the page's arrival effects, slides the marker, and then
 * restyles each tab and shows or hides its page. The chosen tab's name follows by timer. Tabs are
 * indexed by the value of `EMMainPage` throughout.
 */
#include "ui/mainpage/DownBTScroll.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "frame/LanguageMgr.h"
#include "frame/audio/AudioMgr.h"
#include "frame/time/DelayCB.h"
#include "items/MainMaterialsPanel.h"
#include "server/analytics/OVKProManager.h"
#include "shop/offers/UserOpMgr.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

// Must keep the order of `EMMainPage`, because `Bind` casts the index to it. The names also build
// node paths: "shop" gives "../shopPage" and "shop/BT/sign".
constexpr const char* pageNames[] = {"shop", "fight", "main", "refuge", "upgrade"};
constexpr int comingSoonText = 1082;
constexpr int mainChannel = 0;
constexpr int refugeChannel = 1;

constexpr float switchSeconds = 0.2f;
constexpr float chosenScale = 1.3f;
// The chosen tab's name rises between these heights.
constexpr float labelStart = -60;
constexpr float labelRest = -32;

void ArriveAt(EMMainPage page) {
    using enum MainMaterialsPanel::EMMATType;
    OVKProManager& analytics = OVKProManager::Instance();
    switch (page) {
    case EMMainPage::shop:
        analytics.SendOnBoarding(OVKBoardStepKey::ShangChengIcon);
        break;
    case EMMainPage::fight:
        GameTopTip::Tips(LanguageMgr::GetValue(comingSoonText));
        break;
    case EMMainPage::main:
        UserOpMgr::Instance().UpdateOp(UserOpKey::PageToMain);
        break;
    case EMMainPage::refuge:
        MainMaterialsPanel::Lend({}, {Life, Coin, ShengYiWu, Cash, Setting});
        // The refuge plays on its own channel, so the main music is paused rather than replaced,
        // and the upgrade page can let it go on.
        AudioMgr::PlayMusic2D(AudioKey::BiNanSuo, refugeChannel);
        AudioMgr::PauseMusic2D(mainChannel, true);
        analytics.SendOnBoarding(OVKBoardStepKey::BiNanSuoIcon);
        break;
    case EMMainPage::upgrade:
        MainMaterialsPanel::GiveBack();
        AudioMgr::PauseMusic2D(refugeChannel, true);
        AudioMgr::PauseMusic2D(mainChannel, false);
        analytics.SendOnBoarding(OVKBoardStepKey::JinHuaIcon);
        break;
    }
}

} // namespace

REGISTER_CLASS(DownBTScroll);

void DownBTScroll::Bind(Binder& layout) {
    layout.Value("vMax", vMax);
    layout.Value("vMin", vMin);
    layout.Field("slider", slider);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const std::string name = pageNames[i];
        tabs[i].page = GetNode().Find("../" + name + "Page");
        layout.Field(name, tabs[i].button);
        layout.Field(name + "/BT/sign", tabs[i].sign);
        layout.Field(name + "/BT/Text", tabs[i].label);
        layout.Click(name, this, [this, i] { ChangePage(static_cast<EMMainPage>(i)); });
    }
}

void DownBTScroll::WhenStarted() {
    AudioMgr::PlayMusic2D(AudioKey::MainBGM, mainChannel);
    ChangePage(EMMainPage::main);
}

void DownBTScroll::ChangePage(EMMainPage page) {
    ArriveAt(page);
    // `fight` only shows its message: the slider, the tabs and the current page stay as they were.
    if (page == EMMainPage::fight)
        return;
    const auto chosen = static_cast<std::size_t>(page);
    Tweens::Kill(slider);
    // The five tabs have four gaps between them, so shop gives 0, main 2 / 4 = 0.5 and upgrade 1.
    slider->TweenValue(static_cast<float>(chosen) / static_cast<float>(tabs.size() - 1), switchSeconds);
    // A label still waiting belongs to the tab chosen before. Left running, the timer would show
    // that name on a tab no longer chosen.
    DelayCB::DestroyTimer(labelTimer);
    for (std::size_t i = 0; i < tabs.size(); ++i)
        ShowTab(tabs[i], i == chosen);
}

void DownBTScroll::ShowTab(const Tab& tab, bool chosen) {
    Tweens::Kill(tab.button);
    tab.button->TweenSize(chosen ? vMax : vMin, switchSeconds);
    // The chosen tab takes no taps, so tapping it again does not repeat the arrival effects.
    tab.button->touchable = !chosen;
    tab.sign->SetScale(chosen ? chosenScale : 1);
    tab.label->SetActive(false);
    if (tab.page)
        tab.page->SetActive(chosen);
    if (!chosen)
        return;
    const auto raiseLabel = [label = tab.label] {
        label->SetActive(true);
        label->SetAnchoredPosition({0, labelStart});
        label->TweenAnchoredPosition({0, labelRest}, switchSeconds);
    };
    // The name stays hidden for the 0.2 seconds in which the tab grows, then takes another 0.2 to
    // rise from -60 to -32.
    labelTimer = DelayCB::DelayCallBack(switchSeconds, {this, raiseLabel});
}

} // namespace kestrun
