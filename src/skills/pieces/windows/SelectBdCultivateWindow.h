#pragma once

#include "heroes/HeroInfo.h"
#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class BdExpBar;
class DynamicInfinityListRenderer;

/// Picks the heroes to feed to a skill piece. Open it with the target's id and the ids chosen so far. Only its confirm
/// button hands the choice back, by `EMUpgradeHeroChange::updateBdUpgradeAddHeroList`.
class SelectBdCultivateWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpenWith(const ObjectArray& objs) override;
    void OnClose() override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void updateSelectIds(const ObjectArray& args);
    void onClickConfirm();

    Ref<BdExpBar> experience;
    Ref<DynamicInfinityListRenderer> dlRender;
    Ref<Node> empty;

    SharedHero target;
    std::vector<std::string> selectedIds;
};

} // namespace kestrun
