#pragma once

#include "heroes/hub/HeroCardPanel.h"

namespace kestrun {

class HeroOpWindow;

/// The roster, with the current hero marked. A tap shows the hero's details, from where it can be made the current one
/// or disbanded.
class SelectFuntionPanel final : public HeroCardPanel {
private:
    void Mark(HeroInfoItem& card) const override;
    void OnClickItem(HeroInfoItem& card) override;

    void Select(const HeroInfo& hero, HeroOpWindow& details);
    void Disband(const SharedHero& hero, HeroOpWindow& details);
};

} // namespace kestrun
