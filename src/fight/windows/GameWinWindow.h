#pragma once

#include "fight/pickups/DropedItemManager.h"
#include "fight/windows/FightWindow.h"

namespace kestrun {

class Button;
class MaterialItem;
class Text;

/// Shows how a fight ended and what it pays, once or, after a video, three times. Either button ends the fight.
///
/// Attributes: `isWin`.
class GameWinWindow : public FightWindow {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    /// Reports the fight, once.
    void OnShow() override;
    void OnClickClose() override;

private:
    void ShowSummary();
    void ShowRewards();
    void ShowUnlocks(const DropedItemManager::Items& unlockItems);
    void OnAwardClickCB();
    void OnAdAwardClickCB();
    void getReward(int times);

    Ref<Text> txtTime;
    Ref<Text> txtKillNum;
    Ref<Text> txtMapName;
    Ref<Node> unlocks;
    Ref<Node> listBd;
    Ref<Node> listMaterial;
    Ref<Node> noRewards;
    Ref<MaterialItem> materialItem;
    Ref<Button> extraBtn;
    Ref<Text> txtLeftTime;
    Ref<Node> par;
    bool isWin = true;
    bool isReported = false;
    DropedItemManager::Items dropItems;
};

/// The result of a loss; its layout clears `isWin`.
class GameFailedWindow final : public GameWinWindow {};

} // namespace kestrun
