#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Image;
class ObjectArray;
class Text;

/// The tab of one battle team; the piece `TeamTab`. A tap sends `EMUpdateTeam::switchBattleTeam`.
class TeamBtn final : public Component {
public:
    void Bind(Binder& layout) override;
    void updateBtn(int idx, bool selected, bool unlocked, std::string unlockCondition);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void updateIsSelected(const ObjectArray& args);
    void ShowBackground();
    void onBtnClick();

    Ref<Image> imgBg;
    Ref<Node> imgLock;
    Ref<Text> txtName;
    std::string spSelected;
    std::string spUnSelected;
    std::string spLock;

    int index = 0;
    bool isUnlock = false;
    bool isSelected = false;
    std::string condition;
};

} // namespace kestrun
