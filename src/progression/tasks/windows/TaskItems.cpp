/*
 * Shows a task or a point box in a cell and turns a tap into a claim at TaskMgr. Each updateItem
 * stores what it displays, because the click handler later needs it to name the task or box. The
 * cells don't redraw themselves after a claim; the events that TaskMgr sends make their views fill
 * them again.
 */
#include "progression/tasks/windows/TaskItems.h"

#include "engine/ui/Button.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "items/cells/MaterialBgItem.h"
#include "items/windows/ShowRewardsWindow.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

// These four are text ids for LanguageMgr.
constexpr int rewardsText = 8;
constexpr int claimText = 27;
constexpr int ongoingText = 28;
constexpr int claimedText = 1105;
constexpr float claimedAlpha = 0.6f;

} // namespace

REGISTER_CLASS(TaskItem);
REGISTER_CLASS(TaskBoxItem);

void TaskItem::Bind(Binder& layout) {
    layout.Field("txtDesc", txtDesc);
    layout.Field("progressBar", progressBar);
    layout.Field("progressBar/barText", txtProgress);
    layout.Field("materialItem", materialItem);
    layout.Field("btn", btn);
    layout.Click("btn", this, &TaskItem::onBtnClick);
}

void TaskItem::updateItem(const std::shared_ptr<const TaskData>& task) {
    taskData = task;
    const TaskBaseBean& kind = *task->taskBean;
    txtDesc->SetText(kind.getTaskDesc());
    txtProgress->SetText(kind.getProgress());
    progressBar->SetValue(kind.Share());
    btn->SetInteractable(task->IsClaimable());
    // Claimed is tested first, since a claimed task can still count as achieved and would
    // otherwise offer its reward again.
    btn->SetLabel(LanguageMgr::GetValue(task->isReceived ? claimedText : kind.isAchieve ? claimText : ongoingText));
    // Set in both cases, so that a cell which showed a claimed task does not stay faded when it
    // gets another one.
    GetNode().Get<Widget>().alpha = task->isReceived ? claimedAlpha : 1;
    FillCells(materialItem, ParseMaterialList(task->reward), &MaterialBgItem::Show);
}

void TaskItem::onBtnClick() {
    // The result can be ignored, as a refused claim changes nothing. ClaimTask doesn't read these
    // two texts after sending its event, during which a redraw may replace taskData.
    TaskMgr::Instance().ClaimTask(taskData->taskId, taskData->taskType);
}

void TaskBoxItem::Bind(Binder& layout) {
    layout.Field("imgBox", imgBox);
    layout.Field("aniNode", aniNode);
    layout.Field("txtNum", txtNum);
    layout.Value("spReceivedBox", spReceivedBox);
    layout.Value("spUnReceivedBox", spUnReceivedBox);
    layout.Click("chest", this, &TaskBoxItem::onClick);
}

void TaskBoxItem::updateItem(int index, const TaskPointBox& pointBox, std::string_view taskType) {
    idx = index;
    box = pointBox;
    type = taskType;
    // Exactly one of the two nodes is visible: the animated one while the box can be claimed, else
    // the still picture.
    aniNode->SetActive(box.IsClaimable());
    imgBox->SetActive(!box.IsClaimable());
    imgBox->SetPicture(box.isReceived ? spReceivedBox : spUnReceivedBox);
    txtNum->SetText(std::to_string(box.threshold));
}

void TaskBoxItem::onClick() {
    if (box.IsClaimable()) {
        TaskMgr::Instance().ClaimBox(idx, type);
        return;
    }
    // Reached for a box that is not yet earned as well as for one already claimed.
    UIManager::OpenUIWindow<ShowRewardsWindow>()->SetInfo(LanguageMgr::GetValue(rewardsText),
                                                          ParseMaterialList(box.reward), GetNode());
}

} // namespace kestrun
