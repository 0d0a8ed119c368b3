#pragma once

#include "heroes/hub/RefugeBaseFuntionPanel.h"
#include "heroes/recruit/RecruitMgr.h"

namespace kestrun {

class CostItem;
class HeroAnimItem;
class RecruitQueueItem;
class Text;

/// The hub's timed recruit; the piece `RecruitQueue`. A recruit is bought with materials or a video, waits in the
/// queue, can be hurried, and is drawn when the player collects it.
class RecruitFuntionPanel final : public RefugeBaseFuntionPanel {
public:
    void Bind(Binder& layout) override;
    void OnFocus() override;

private:
    void WhenCreated() override;

    /// Draws the price, the queue and the videos left, and recounts the red dot.
    void Refresh();
    void OnMatRecruitClick();
    void OnAdRecruitClick();
    void OnRecruitVideoWatched();
    void ClickItemCall(RecruitQueueItem& cell);
    void OfferToFinish(const std::string& queueName);
    void Finish(const std::string& queueName);
    void Collect(RecruitMgr::RecruitQueueData entry);

    Ref<CostItem> costItem;
    Ref<Text> m_TimeText;
    Ref<RecruitQueueItem> queueItem;
    Ref<Node> emptyNote;
    std::vector<Ref<HeroAnimItem>> m_HeroAnimItems;
    Ref<Node> Recruit_Red;
};

} // namespace kestrun
