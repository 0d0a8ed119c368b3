/*
 * Makes a horizontal scroll view settle on whole pages. `InitManager` sets the page count and the
 * furthest page; drags, the wheel and callers then turn pages through `ChangePage`, which limits
 * the page, jumps or sets a target, and reports the result. `EachFrame` springs towards that
 * target until it arrives. While `stopMove` is set, page changes are ignored and a pending target
 * waits.
 */
#include "ui/widgets/PageScrollView.h"

#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"

namespace kestrun {
namespace {

/// The least share of a page that a drag must cover to turn it.
constexpr float leastDrag = 0.25f;
constexpr float dragStepsPerPage = 5;
constexpr float arrivalDistance = 0.001f;

/// One step of a critically damped spring.
float SmoothDamp(float from, float to, float& speed, float smoothTime, float seconds) {
    // This is the exact solution for the time step, so two half steps equal one whole step and the
    // frame rate doesn't alter the motion. From rest, after `smoothTime` seconds, (1 + 2) *
    // exp(-2), or about 0.41 of the distance, is left.
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * seconds);
    const float swing = (speed + stiffness * (from - to)) * seconds;
    speed = (speed - stiffness * swing) * decay;
    return to + (from - to + swing) * decay;
}

} // namespace

REGISTER_CLASS(PageScrollView);

void PageScrollView::Bind(Binder& layout) {
    layout.Field(".", scrollRect);
    layout.Value("m_dragNum", m_dragNum);
    scrollRect->inertia = false;
    // The scroll view's own wheel handling is switched off, and its former value decides whether
    // the wheel turns pages instead.
    wheelTurnsPages = std::exchange(scrollRect->wheel, false);
}

void PageScrollView::InitManager(int allItemNum, Callback<int> fun, int pageNum, int maxMovePage, bool isShowAnim) {
    Log::Info("PageScrollView: all:{}, showPate:{}, maxMovePage:{}, anim:{}", allItemNum, pageNum, maxMovePage,
              isShowAnim);
    // With a `maxMovePage` of 0 the starting page is also the furthest one that can be reached.
    iMaxMovePage = maxMovePage != 0 ? maxMovePage : pageNum;
    funPageChange = std::move(fun);
    m_pageCount = std::max(allItemNum, 1);
    // The share of the scroll range between neighbouring pages: 5 pages have 4 gaps of 0.25. A
    // single page has none, and the division is avoided.
    m_pageAreaSize = m_pageCount > 1 ? 1 / static_cast<float>(m_pageCount - 1) : 0;
    ChangePage(pageNum, isShowAnim);
}

void PageScrollView::ChangePage(int pageNum, bool isShowAnim) {
    if (stopMove)
        return;
    // The lower bound is applied last, so a negative page or limit still gives page 0.
    m_nowPage = std::max(std::min({pageNum, m_pageCount - 1, iMaxMovePage}), 0);
    scrollMoveSpeed = 0;
    scrollTargetValue.reset();
    if (isShowAnim)
        scrollTargetValue = PagePosition(m_nowPage);
    else
        scrollRect->SetHorizontalPosition(PagePosition(m_nowPage));
    // Also runs when the page stays the same, as after a drag too short to turn it.
    funPageChange(m_nowPage);
}

void PageScrollView::ChangePage2(int num) {
    // Only notes the page, without scrolling, the callback or the `iMaxMovePage` limit; the next
    // drag is measured from it.
    if (!stopMove)
        m_nowPage = std::clamp(num, 0, m_pageCount - 1);
}

void PageScrollView::SetStop(bool stop) {
    stopMove = stop;
    scrollRect->SetEnabled(!stop);
}

void PageScrollView::EachFrame() {
    if (stopMove || !scrollTargetValue)
        return;
    const float position = scrollRect->NormalizedPosition().x;
    const float target = *scrollTargetValue;
    const bool arrived = std::abs(position - target) < arrivalDistance;
    scrollRect->SetHorizontalPosition(
        arrived ? target : SmoothDamp(position, target, scrollMoveSpeed, SCROLL_SMOOTH_TIME, Time::Delta()));
    if (arrived)
        scrollTargetValue.reset();
}

void PageScrollView::WhenAppPaused(bool paused) {
    // The release of a drag may have been lost meanwhile.
    if (!paused)
        ChangePage(m_nowPage, true);
}

bool PageScrollView::WantsDrag(Vec2 direction) const {
    return !stopMove && scrollRect->WantsDrag(direction);
}

void PageScrollView::OnBeginDrag(const PointerEvent&) {
    // The spring would otherwise pull against the finger; `OnEndDrag` sets a new target.
    if (!stopMove)
        scrollTargetValue.reset();
}

void PageScrollView::OnEndDrag(const PointerEvent&) {
    const float moved = scrollRect->NormalizedPosition().x - PagePosition(m_nowPage);
    // A `m_dragNum` of 3 asks for 3 / 5 of a page, which with 5 pages is 0.6 * 0.25 = 0.15 of the
    // range; a 1 would give 0.2 and is raised to 0.25 of a page.
    const float needed = m_pageAreaSize * std::max(static_cast<float>(m_dragNum) / dragStepsPerPage, leastDrag);
    ChangePage(m_nowPage + (std::abs(moved) < needed ? 0 : moved >= 0 ? 1 : -1), true);
}

bool PageScrollView::OnWheel(Vec2 notches) {
    if (!wheelTurnsPages)
        return false;
    // A positive `x` or a negative `y` turns forward, by one page however large the value.
    const float forward = notches.x - notches.y;
    if (forward != 0)
        ChangePage(m_nowPage + (forward > 0 ? 1 : -1), true);
    return true;
}

} // namespace kestrun
