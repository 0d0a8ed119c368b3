#pragma once

#include "engine/scene/Component.h"
#include "progression/missions/SuddenTaskMgr.h"

namespace kestrun {

class Image;
class Slider;
class Widget;

/// A mission's marker on the map. Its bar empties as the offer runs out, and fills as the mission runs.
class SuddenTaskMapItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetInfo(const SuddenTaskMgr::SuddenDataBean& mission);
    const SuddenTaskMgr::SuddenDataBean& Data() const { return m_Data; }

    Callback<SuddenTaskMapItem&> ClickCall;

private:
    void EachFrame() override;
    void RefreshProgress();

    Ref<Image> m_HardImage;
    Ref<Image> m_HeadIcon;
    Ref<Slider> progress;
    Ref<Image> m_Bg;
    // One for each status.
    std::vector<std::string> m_Bg_Sprites;
    std::vector<Ref<Node>> m_StatusTips;
    Ref<Node> m_SuccessRoot;
    Ref<Node> m_FailRoot;

    SuddenTaskMgr::SuddenDataBean m_Data;
    SuddenTaskMgr::TaskStatus m_TaskStatus{};
    /// Seconds towards the next tick.
    float Check = 0;
};

/// Puts a marker for each mission on the place that its `index` names.
class SuddenTaskMap final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetInfo(const std::vector<SuddenTaskMgr::SuddenDataBean>& missions, const Callback<SuddenTaskMapItem&>& onTap);
    int PlaceCount() const { return static_cast<int>(m_PosTrans.size()); }

private:
    std::vector<Ref<Widget>> m_PosTrans;
    Ref<SuddenTaskMapItem> m_TaskMapItem;
};

} // namespace kestrun
