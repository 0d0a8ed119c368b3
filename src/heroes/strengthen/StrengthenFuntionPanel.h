#pragma once

#include "heroes/hub/HeroCardPanel.h"

namespace kestrun {

/// Lists all heroes; a tap on an idle one opens the strengthening window.
class StrengthenFuntionPanel final : public HeroCardPanel {
private:
    void OnClickItem(HeroInfoItem& card) override;
};

} // namespace kestrun
