#pragma once

#include "engine/scene/Component.h"
#include "progression/missions/SuddenTaskMgr.h"

namespace kestrun {

class Image;
class MaterialBgItem;
class Text;

/// The details of the mission tapped on the map, with the actions that its state allows. The map window carries them
/// out. The panel keeps a copy of the record, and follows a run to its end.
class SuddenTaskInfoPanel final : public Component {
public:
    using Mission = SuddenTaskMgr::SuddenDataBean;

    void Bind(Binder& layout) override;
    void SetInfo(const Mission& mission);

    Callback<const Mission&> StartTaskCall;
    Callback<const Mission&> DeleteTaskCall;
    Callback<const Mission&> GiveUpCall;
    Callback<const Mission&> GetRewardCall;

private:
    void EachFrame() override { RefreshLeftTimeText(); }
    void RefreshLeftTimeText();
    void Refresh();

    Ref<Text> m_TitleText;
    Ref<Text> m_TaskDesc;
    Ref<Text> m_TypeText;
    Ref<Text> m_MaxNumText;
    Ref<Text> m_TaskTimeText;
    Ref<Text> m_LeftCompleteTime;
    Ref<Image> m_HardIcon;
    Ref<MaterialBgItem> rewardCell;
    /// One for each status.
    std::vector<Ref<Node>> StatusPanels;

    Mission m_Data;
    SuddenTaskMgr::TaskStatus m_TaskStatus{};
};

} // namespace kestrun
