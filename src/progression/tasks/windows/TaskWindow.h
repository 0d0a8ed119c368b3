#pragma once

#include "ui/framework/UIWindowBase.h"

#include <array>

namespace kestrun {

class SelectBtn;
class SelectBtnsGroup;
class TaskView;
class Text;

enum class TaskViewState { daily, weekly, achievement };

/// The daily tasks, the weekly tasks and the achievements, each on a tab. It always opens on the first, and redraws the
/// current one at every task report and claim.
class TaskWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    Routine EnterAnim() override;
    void OnClose() override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void OnTabClicked(SelectBtn& tab);
    void changeView();

    Ref<Text> txtTitle;
    Ref<Node> currencyBar;
    Ref<SelectBtnsGroup> tabs;
    /// In the order of `TaskViewState`, as the tabs are.
    std::array<Ref<TaskView>, 3> views;
    TaskViewState state = TaskViewState::daily;
};

} // namespace kestrun
