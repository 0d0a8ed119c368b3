#pragma once

#include "engine/ui/Pointer.h"

#include <optional>

namespace kestrun {

class ScrollView;

/// Makes the horizontal scroll view of its node snap to whole pages; see the piece `PagedView`. The attribute
/// `m_dragNum` asks for a drag of that many fifths of a page, where a quarter of one is not enough, and
/// `wheel="false"` leaves the wheel to the list around it.
class PageScrollView final : public Component, public DragHandler {
public:
    static constexpr float SCROLL_SMOOTH_TIME = 0.12f;

    void Bind(Binder& layout) override;

    /// `fun` hears of every page change, this first one included. A `maxMovePage` of 0 stands for `pageNum`.
    void InitManager(int allItemNum, Callback<int> fun, int pageNum, int maxMovePage, bool isShowAnim);
    void ChangePage(int pageNum, bool isShowAnim);
    /// Takes this for the current page without moving there.
    void ChangePage2(int num);
    /// Freezes all paging and dragging.
    void SetStop(bool stop);
    int GetPageNum() const { return m_nowPage; }

    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;
    bool OnWheel(Vec2 notches) override;

private:
    void EachFrame() override;
    void WhenAppPaused(bool paused) override;

    /// In the scroll view's normalised units.
    float PagePosition(int page) const { return m_pageAreaSize * static_cast<float>(page); }

    Ref<ScrollView> scrollRect;
    Callback<int> funPageChange;
    int m_nowPage = 0;
    int m_pageCount = 1;
    int iMaxMovePage = 0;
    int m_dragNum = 0;
    float m_pageAreaSize = 0;
    float scrollMoveSpeed = 0;
    /// Set while an animated move runs.
    std::optional<float> scrollTargetValue;
    bool stopMove = false;
    bool wheelTurnsPages = true;
};

} // namespace kestrun
