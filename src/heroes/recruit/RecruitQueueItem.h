#pragma once

#include "engine/scene/Component.h"
#include "heroes/recruit/RecruitMgr.h"

namespace kestrun {

class Slider;
class Text;

/// One entry of the recruit queue, with its running count-down.
class RecruitQueueItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetInfo(const RecruitMgr::RecruitQueueData& data);
    const RecruitMgr::RecruitQueueData& Data() const { return m_Data; }

    Callback<RecruitQueueItem&> ClickCall;

private:
    void EachFrame() override;
    void CheckPro();

    Ref<Text> m_TitleText;
    Ref<Text> m_TipsText;
    Ref<Slider> m_ProImage;
    Ref<Node> RedDot;
    Ref<Node> waitingSign;
    Ref<Node> arrivedSign;
    RecruitMgr::RecruitQueueData m_Data;
    /// Seconds since the last `CheckPro`.
    float CheckTime = 0;
};

} // namespace kestrun
