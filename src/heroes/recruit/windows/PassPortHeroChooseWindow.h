#pragma once

#include "heroes/recruit/windows/HeroChoiceWindow.h"

namespace kestrun {

/// Turns a choice box of the battle pass into a hero: it asks once more, tells the pass of the choice and grants.
class PassPortHeroChooseWindow final : public HeroChoiceWindow {
public:
    /// `boxId` names the box's material. `callBack` runs just before the grant, to mark the reward as received.
    void SetInfo(std::string boxId, int targetQuality, int count, Callback<> callBack);

private:
    void OnChosen(const SharedHero& hero) override;
    void getHero(const std::string& heroId);

    Callback<> confirmCallBack;
    int num = 0;
    std::string id;
    int quality = 0;
};

} // namespace kestrun
