/*
 * Presents one box of the shop with its offer, its price buttons, an optional video button and the
 * cool-down of the free draw. `Bind` settles which kinds it deals with, and `RefreshSelf` reads
 * the rest anew when the widget is enabled, when `HeroBoxRefresh` arrives, when the cool-down ends
 * and after a box is opened. Payment and video meet in `OpenBox`; the video path starts the
 * cool-down first.
 */
#include "heroes/recruit/ShopRecruitItem.h"

#include "engine/animation/Animator.h"
#include "engine/routines/Invocations.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/events/EMCommonEvent.h"
#include "frame/events/GlobalEvent.h"
#include "frame/time/CountDownTimerManager.h"
#include "heroes/recruit/RecruitBean.h"
#include "heroes/recruit/RecruitBtnController.h"
#include "heroes/recruit/RecruitOffer.h"
#include "heroes/recruit/Recruiting.h"
#include "heroes/recruit/windows/CardPoolWeightTipsWindow.h"
#include "heroes/recruit/windows/OpenBoxWindow.h"
#include "shop/videos/ADMgr.h"
#include "shop/videos/AdConfigBean.h"
#include "shop/videos/VedioBtn.h"
#include "tables/keys/recruit.h"
#include "ui/framework/UIManager.h"

namespace kestrun {

REGISTER_CLASS(ShopRecruitItem);

namespace {

constexpr int freeAgainText = 243;
constexpr float firstShakeSeconds = 1;
constexpr float shakeIntervalSeconds = 5;

AdConfigBean VideoSlot(recruitKey box) {
    return AdConfigBean(RecruitBean(box).adID);
}

} // namespace

void ShopRecruitItem::Bind(Binder& layout) {
    layout.Field("m_Title", m_Title);
    layout.Field("offer", offer);
    layout.Field("figure", box);
    layout.Field("m_CountDown_Text", m_CountDown_Text);
    layout.Value("EnableShake", EnableShake);

    std::string key = "rct03";
    layout.Value("TargetKey", key);
    // Has to be parsed before the video button is set up, which takes its location from this kind.
    TargetKey = ParseKey<recruitKey>(key);

    // A layout may leave this button out, so each use of it tests for null.
    layout.OptionalField("m_ad_Btn", m_ad_Btn);
    if (m_ad_Btn) {
        m_ad_Btn->Get<VedioBtn>().location = AdConfigBean(RecruitBean(TargetKey).adID).Key();
        layout.Click("m_ad_Btn", this, &ShopRecruitItem::OnVedioBtn);
    }
    layout.Click("odds", this, [this] { CardPoolWeightTipsWindow::OpenFor(RecruitBean(TargetKey).rdmPool); });
    BindPriceButtons(layout);
}

void ShopRecruitItem::BindPriceButtons(Binder& layout) {
    std::vector<Ref<RecruitBtnController>> buttons;
    std::vector<std::string> kinds;
    layout.Fields("buy", buttons);
    layout.Value("kinds", kinds);
    // Buttons and kinds are paired by position: the second button sells the second kind. With
    // fewer kinds than buttons `at` throws; surplus kinds are ignored.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->MatClickCall = {this, &ShopRecruitItem::OnMatBtn};
        buttons[i]->ItemClickCall = {this, &ShopRecruitItem::OnItemBtn};
        BtnCtrls.push_back({ParseKey<recruitKey>(kinds.at(i)), buttons[i]});
    }
}

void ShopRecruitItem::WhenEnabled() {
    GlobalEvent::AddEvent(EMCommonEvent::HeroBoxRefresh, {this, &ShopRecruitItem::RefreshSelf});
    // Catches up on whatever changed while the widget was disabled, since `WhenDisabled` takes it
    // off the event.
    RefreshSelf();
}

void ShopRecruitItem::WhenStarted() {
    if (!EnableShake)
        return;
    // Shakes after 1 second and then every 5, so at 1, 6 and 11. The handler below puts the figure
    // back to idle when an animation has played out.
    Invocations::InvokeRepeating(firstShakeSeconds, shakeIntervalSeconds, {this, &ShopRecruitItem::ShakeRepetexd});
    box->completed.Add(this, [this] { box->Play("idle"); });
}

void ShopRecruitItem::WhenDisabled() {
    GlobalEvent::RemoveEvent(EMCommonEvent::HeroBoxRefresh, {this, &ShopRecruitItem::RefreshSelf});
}

void ShopRecruitItem::EachFrame() {
    if (!m_CountDown_Text->IsActive())
        return;
    ShowCoolDown();
    // `ShowCoolDown` hides the text once the time is up. As the text was active on entry, this
    // holds just in the frame in which the cool-down ends, and the whole widget is refreshed once
    // instead of on each frame.
    if (!m_CountDown_Text->IsActive())
        RefreshSelf();
}

void ShopRecruitItem::RefreshSelf() {
    const RecruitBean kind(TargetKey);
    // Set before `ShowCoolDown`, which looks the count-down up by this name, and kept for
    // `EachFrame` and `OnVideoWatched`.
    CountDownName = kind.CountDownName();
    m_Title->SetText(LanguageMgr::GetValue(kind.name));
    offer->Show(kind);
    ShowCoolDown();
    for (const auto& [key, buttons] : BtnCtrls)
        buttons->SetInfo(key);
}

void ShopRecruitItem::ShowCoolDown() {
    const auto coolDown = CountDownTimerManager::Instance().GetCountDownTimer(CountDownName);
    // A count-down that was never started counts as over, so the video is on offer from the
    // beginning.
    const bool isCooling = coolDown && !coolDown->IsTimeUp();
    if (m_ad_Btn)
        m_ad_Btn->SetActive(!isCooling);
    m_CountDown_Text->SetActive(isCooling);
    if (isCooling)
        m_CountDown_Text->SetText(LanguageMgr::GetValue(freeAgainText) + coolDown->GetCurrentTimeHMS());
}

void ShopRecruitItem::ShakeRepetexd() {
    if (IsRunning())
        box->Play("shake");
}

void ShopRecruitItem::OnVedioBtn() {
    ADMgr::Instance().ShowForReward(VideoSlot(TargetKey).Key(), {this, &ShopRecruitItem::OnVideoWatched});
}

void ShopRecruitItem::OnVideoWatched() {
    // Begins once the video has been watched, not at the tap, and before `OpenBox`, whose closing
    // `RefreshSelf` then hides the video button and shows the time.
    CountDownTimerManager::Instance().AddCountDownTimer(CountDownName, VideoSlot(TargetKey).RefreshTime);
    OpenBox(TargetKey, false);
}

void ShopRecruitItem::OnMatBtn(recruitKey key) {
    // The key is that of the button tapped, which may differ from `TargetKey`. The first price is
    // taken because it is the one the button displays.
    if (PayForRecruit(RecruitBean(key).expendMats().at(0)))
        OpenBox(key, true);
}

void ShopRecruitItem::OnItemBtn(recruitKey key) {
    if (PayForRecruit(RecruitBean(key).itemExpendMat))
        OpenBox(key, true);
}

// `needdelete` is true for a paid box and false for one opened by video.
void ShopRecruitItem::OpenBox(recruitKey key, bool needdelete) {
    const auto window = UIManager::OpenUIWindow<OpenBoxWindow>();
    // Closing the window tells all listening boxes to refresh, not just this one. The callback is
    // set before the box is opened, so it is in place however soon the window closes.
    window->CloseCall = {this, [] { GlobalEvent::DispatchEvent(EMCommonEvent::HeroBoxRefresh); }};
    window->OpenBox(key, needdelete);
    RefreshSelf();
}

} // namespace kestrun
