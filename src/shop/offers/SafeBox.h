#pragma once

namespace kestrun {

enum class safeBoxCfgType;

/// The safe box, which collects gems with every level passed. A purchase empties it; after the permanent one it holds
/// more, and can be emptied for free whenever it is full.
class SafeBox {
public:
    enum class State {
        /// Not enough inside to be worth buying.
        TooLow,
        Buyable,
        /// The same two after the permanent purchase.
        Filling,
        Claimable,
    };

    SafeBox() = delete;

    static int Setting(safeBoxCfgType column);
    /// The capacity.
    static int GetMax();
    /// Never more than the capacity.
    static int Content();
    static bool IsFull() { return Content() >= GetMax(); }
    static bool IsUpgraded();
    static State GetState();

    /// Adds the gems for a level passed.
    static void Fill(bool isFirstPass);
    /// Grants the content. The caller sees to it that the player is entitled.
    static void PayOut();
};

} // namespace kestrun
