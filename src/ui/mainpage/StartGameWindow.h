#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Image;
class TeamLineup;
class Text;

/// The last stop before the fight that `FightInfo` names, where the player picks the team. The main page has checked
/// the stamina.
class StartGameWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    void OnClose() override;
    void updateView() { OnOpen(); }

private:
    void switchTeam(const ObjectArray& args);
    void onBtnSwitch();

    Ref<TeamLineup> lineup;
    Ref<Image> imgMap;
    Ref<Text> txtChapter;
    Ref<Text> txtLevel;
    Ref<Text> txtRecommon;
};

} // namespace kestrun
