#pragma once

#include "frame/Singleton.h"

namespace kestrun {

/// Knows which skill pieces the player has unlocked, and judges the unlock conditions that gate them and all other
/// features. A condition is "0", or clauses joined by ";" that must all hold:
///
///     1,L01-2-5   level 5 of chapter 2 is passed      4   the month card is active
///     2,10        the player's level is at least 10   5   a super month card is active
///     6,3         the VIP level is at least 3         any other type always holds
///
/// The list of pieces is not saved: it is worked out from the progress.
class BdUnlockMgr final : public SingletonBase<BdUnlockMgr> {
public:
    /// Starts the list afresh, for a save that has just been loaded.
    void Init() override;
    /// Adds the pieces that have been earned since. None is taken away.
    void updateUnlockStr();

    bool canUnlock(std::string_view unlock) const;
    /// Tells the player about the first clause that fails; empty if all hold.
    std::string getUnlockDescStr(std::string_view unlock) const;
    /// The same in fewer words, for a cell that shows a lock beside it: "Clear 1-5". A clause with no short form is
    /// told in full.
    std::string getLockCaption(std::string_view unlock) const;

    bool isUnlock(std::string_view bdId) const;
    /// In the order in which they were found unlocked.
    const std::vector<std::string>& getUnlockBds() const { return unlocked; }

private:
    std::vector<std::string> unlocked;
};

} // namespace kestrun
