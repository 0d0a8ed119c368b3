#pragma once

#include "engine/scene/Component.h"
#include "frame/common/GameCommon.h"

namespace kestrun {

class CultivateSelectHeroWindow;
class SortHeroItem;

/// The main scene's growth page, the piece `UpgradePage`. It keeps the stored roster in the order of its sort menu, and
/// hands it to the hero picker.
class UpgradePage final : public Component {
public:
    void Bind(Binder& layout) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void updateInfos();
    void updateSort(HeroSortType type);
    void showChangeHero();

    Ref<SortHeroItem> sortHeroItem;
    Ref<CultivateSelectHeroWindow> selectHeroWindow;
    HeroSortType sortType = HeroSortType::quality;
};

} // namespace kestrun
