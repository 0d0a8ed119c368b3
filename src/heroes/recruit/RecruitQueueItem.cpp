/*
 * Draws one queue entry as waiting or arrived and looks at it again about once a second. The cell
 * holds the entry's name and no time, and `CheckPro` finds the count-down by that name at each
 * check, so a hurried wait shows as arrived without the cell being told. A tap passes the cell
 * itself to `ClickCall`.
 */
#include "heroes/recruit/RecruitQueueItem.h"

#include "engine/app/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/time/CountDownTimerManager.h"

namespace kestrun {

REGISTER_CLASS(RecruitQueueItem);

namespace {

constexpr int arrivedText = 468;
constexpr int collectText = 469;
constexpr int arrivesInText = 470;
constexpr int hurryText = 471;

} // namespace

void RecruitQueueItem::Bind(Binder& layout) {
    layout.Field("m_TitleText", m_TitleText);
    layout.Field("m_TipsText", m_TipsText);
    layout.Field("m_ProImage", m_ProImage);
    layout.Field("RedDot", RedDot);
    layout.Field("waitingSign", waitingSign);
    layout.Field("arrivedSign", arrivedSign);
    layout.Click(".", this, [this] { ClickCall(*this); });
}

void RecruitQueueItem::SetInfo(const RecruitMgr::RecruitQueueData& data) {
    m_Data = data;
    CheckTime = 0;
    CheckPro();
}

void RecruitQueueItem::EachFrame() {
    CheckTime += Time::Delta();
    if (CheckTime > 1) {
        // Carries the rest over instead of starting at 0: 1.02 leaves 0.02, so the checks do not
        // drift later with each round.
        CheckTime -= 1;
        CheckPro();
    }
}

void RecruitQueueItem::CheckPro() {
    const auto wait = CountDownTimerManager::Instance().GetCountDownTimer(m_Data.queueName);
    // Without a count-down the texts and signs stay as they were last drawn.
    if (!wait)
        return;
    const bool isDone = wait->IsTimeUp();
    m_TitleText->SetText(isDone ? LanguageMgr::GetValue(arrivedText)
                                : LanguageMgr::Format(arrivesInText, wait->GetCurrentTimeHMS()));
    m_TipsText->SetText(LanguageMgr::GetValue(isDone ? collectText : hurryText));
    m_ProImage->SetValue(isDone ? 1 : wait->Pro());
    RedDot->SetActive(isDone);
    arrivedSign->SetActive(isDone);
    waitingSign->SetActive(!isDone);
}

} // namespace kestrun
