#pragma once

#include "items/MaterialNumModel.h"

#include <optional>

namespace kestrun {

/// One of the two ways to buy stamina, read from the tables when needed. Each counts its own purchases of the day,
/// apart from the views of its video slot and the purchases of its goods.
class StaminaOffer {
public:
    static StaminaOffer ForVideo();
    static StaminaOffer ForGems();

    /// Today's; nothing if there is no limit.
    std::optional<int> Left() const;
    bool IsAvailable() const { return Left().value_or(1) > 0; }
    /// Counts the purchase, takes any price and adds the stamina, even beyond the cap. False, with nothing changed, if
    /// the offer is used up or the player is short, which opens the shortage window.
    bool Take() const;

    int stamina = 0;
    /// 0 for a video.
    MaterialNumModel price;

private:
    std::string CountKey() const;

    const char* countPrefix = "";
    std::optional<int> dayMax = 0;
};

} // namespace kestrun
