#pragma once

#include "heroes/HeroInfo.h"
#include "ui/framework/UIWindowBase.h"

namespace kestrun {

/// A hero's details: its figure, skill piece, effects and properties.
class HeroOpWindow final : public UIWindowBase {
public:
    /// The hero need not be owned.
    void SetInfo(const SharedHero& hero);
};

} // namespace kestrun
