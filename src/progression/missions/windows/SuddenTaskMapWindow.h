#pragma once

#include "engine/ui/Pointer.h"
#include "progression/missions/SuddenTaskMgr.h"
#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class ScrollView;
class SuddenTaskInfoPanel;
class SuddenTaskMap;
class SuddenTaskMapItem;
class Text;

/// The dispatch missions as markers on a map. It carries out what the info panel offers for the tapped one, and tops
/// the board up while it is shown.
class SuddenTaskMapWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    void OnClose() override;

    void ShowTaskInfoPanel(bool show);

private:
    using Mission = SuddenTaskMgr::SuddenDataBean;

    void EachFrame() override;

    void RefreshPanel();
    void RefreshMap();
    void RefreshTimer();
    void ClickMapItem(SuddenTaskMapItem& marker);
    void TaskStart(const Mission& mission);
    void TaskReward(const Mission& mission);
    void TaskGiveUp(const Mission& mission);
    void TaskDelete(const Mission& mission);
    void FinishAction();

    Ref<SuddenTaskInfoPanel> m_SuddenTaskInfoPanel;
    Ref<SuddenTaskMap> m_SuddenTaskMap;
    Ref<Text> m_TaskRefreshTime;
    Ref<ScrollView> mapView;
    Ref<Node> emptyNote;
    Ref<Node> currencyBar;
    /// Seconds towards the next tick.
    float Check = 0;
};

/// Puts the info panel away when the player presses or drags the map. It goes on the map's scroll view.
class SuddenTaskMapDrager final : public Component, public PointerHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent&) override { HidePanel(); }
    void OnBeginDrag(const PointerEvent&) override { HidePanel(); }

private:
    void HidePanel();
};

} // namespace kestrun
