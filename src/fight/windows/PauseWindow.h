#pragma once

#include "fight/windows/SkillPieceView.h"
#include "ui/framework/UIWindowBase.h"

#include <vector>

namespace kestrun {

class PauseItem;

/// One of the leader's skills in the pause window.
class PauseBdItem final : public SkillPieceView {
public:
    void updateItem(const std::string& id, int level) { ShowPiece(id, level, false); }
};

/// Holds the fight, shows the settings that matter in it and the leader's skills, and lets the player give up.
class PauseWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    void OnClose() override;

private:
    void updateUnlockWeapon();
    void onBtnGiveUpClick();
    void giveUp();

    std::vector<Ref<PauseItem>> pauseItems;
    Ref<PauseBdItem> pauseBdItem;
};

} // namespace kestrun
