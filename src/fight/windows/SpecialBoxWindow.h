#pragma once

#include "fight/pickups/LevelDropManager.h"
#include "fight/windows/FightWindow.h"

namespace kestrun {

class Animator;
class BoxItem;
class Button;

/// Opens an elite's chest. It mostly holds one card; when it holds three, the first is free and a video gives them all.
/// The window cannot be closed before the reward is taken.
class SpecialBoxWindow final : public FightWindow {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    void OnClickClose() override;
    Routine EnterAnim() override;

private:
    void onBtnGet();
    void onBtnExtra();
    /// Grants the first `num` cards.
    void onGet(std::size_t num);
    /// After the video, a hint to close the window takes the place of the buttons.
    void updateTips(bool isShow);

    Ref<BoxItem> boxItem;
    Ref<Button> btn;
    Ref<Node> txtGet;
    Ref<Node> txtTips;
    Ref<Node> imgAdIcon;
    Ref<Animator> ske;
    std::vector<DropItemInfo> dropItems;
    std::vector<Ref<BoxItem>> cards;
    bool isCanClose = false;
    bool isDropMutli = false;
};

} // namespace kestrun
