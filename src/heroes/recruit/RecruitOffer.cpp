/*
 * Fills two texts from the `RecruitBean` it is handed and keeps nothing of it, so the owner has to
 * call `Show` again after a draw for the numbers to change.
 */
#include "heroes/recruit/RecruitOffer.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "heroes/recruit/DrawCardMgr.h"
#include "heroes/recruit/RecruitBean.h"

namespace kestrun {

REGISTER_CLASS(RecruitOffer);

namespace {

constexpr int leftTodayText = 239;

} // namespace

void RecruitOffer::Bind(Binder& layout) {
    layout.Field("m_BaoDiText", m_BaoDiText);
    layout.Field("m_LeftText", m_LeftText);
}

void RecruitOffer::Show(const RecruitBean& kind) {
    const int untilFloor = DrawCardMgr::Instance().getFloorLeftTimes(kind.rdmPool, kind.GetBaoDiQuality());
    // The wording belongs to the kind and takes the number as its argument.
    m_BaoDiText->SetText(LanguageMgr::Format(kind.baodiDesc, untilFloor));
    m_LeftText->SetText(LanguageMgr::GetValue(leftTodayText) + std::to_string(kind.GetLeftNum()));
}

} // namespace kestrun
