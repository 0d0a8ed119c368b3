#pragma once

#include "engine/scene/Component.h"
#include "progression/tasks/TaskMgr.h"

namespace kestrun {

class Button;
class Image;
class MaterialBgItem;
class Slider;
class Text;

/// One task in the task window, with its progress, its rewards and the button that claims them.
class TaskItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void updateItem(const std::shared_ptr<const TaskData>& task);

private:
    void onBtnClick();

    Ref<Text> txtDesc;
    Ref<Text> txtProgress;
    Ref<Slider> progressBar;
    Ref<MaterialBgItem> materialItem;
    Ref<Button> btn;
    std::shared_ptr<const TaskData> taskData;
};

/// A box on the bar of activity points. A tap claims it if it can, and otherwise shows what is inside.
class TaskBoxItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void updateItem(int index, const TaskPointBox& pointBox, std::string_view taskType);

private:
    void onClick();

    Ref<Image> imgBox;
    Ref<Node> aniNode;
    Ref<Text> txtNum;
    std::string spReceivedBox;
    std::string spUnReceivedBox;

    int idx = 0;
    TaskPointBox box;
    std::string type;
};

} // namespace kestrun
