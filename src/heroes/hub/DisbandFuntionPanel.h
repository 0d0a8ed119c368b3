#pragma once

#include "heroes/hub/HeroCardPanel.h"

namespace kestrun {

/// Lists all heroes but the current one, to be disbanded for their return.
class DisbandFuntionPanel final : public HeroCardPanel {
private:
    HeroList Heroes() const override;
    void OnClickItem(HeroInfoItem& card) override;
};

} // namespace kestrun
