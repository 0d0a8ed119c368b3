/*
 * Judges unlock conditions written as text, and keeps the list of pieces the player has earned. A
 * condition is split into clauses; `Holds` tests each against the player's progress, and `Explain`
 * puts the first failing one into words. The list is rebuilt by `Init` and otherwise only grows,
 * so `updateUnlockStr` has to run again after progress for new pieces to appear.
 */
#include "skills/pieces/BdUnlockMgr.h"

#include "frame/LanguageMgr.h"
#include "frame/profile/PlayerInfoMgr.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/bdUnlock.h"

namespace kestrun {

REGISTER_CLASS(BdUnlockMgr);

namespace {

/// A type and its argument.
using Clause = std::vector<std::string>;

constexpr std::string_view levelPassed = "1";
constexpr std::string_view playerLevel = "2";
constexpr std::string_view monthCard = "4";
constexpr std::string_view superMonthCard = "5";
constexpr std::string_view vipLevel = "6";

constexpr int levelPassedText = 460;
constexpr int playerLevelText = 952;
constexpr int monthCardText = 1045;
constexpr int superMonthCardText = 1046;
constexpr int vipLevelText = 1047;
constexpr std::string_view levelPassedCaption = "lock.level";

bool HasCard(VipCardType card) {
    return VipMgr::Instance().MonthCardIsEffected(card);
}

bool Holds(const Clause& clause) {
    // Only the type is certain to be there. The card clauses have no argument, so `at(1)`, which
    // throws if it is missing, is used just in the branches that need one.
    const std::string& type = clause.front();
    if (type == levelPassed) {
        const auto place = Split(clause.at(1), '-');
        return PlayerInfoMgr::Instance().checkIsLevelPassed(place.at(0), ParseInt(place.at(1)), ParseInt(place.at(2)));
    }
    if (type == playerLevel)
        return PlayerInfoMgr::Instance().lv() >= ParseInt(clause.at(1));
    if (type == monthCard)
        return HasCard(VipCardType::Normal);
    if (type == superMonthCard)
        return HasCard(VipCardType::Super) || HasCard(VipCardType::Super_new);
    if (type == vipLevel)
        return VipMgr::Instance().VipLv() >= ParseInt(clause.at(1));
    // This is also what makes "0" mean no condition.
    return true;
}

/// For a clause that does not hold; a caption goes beside a lock, and says only what to do.
std::string Explain(const Clause& clause, bool asCaption) {
    const std::string& type = clause.front();
    // A card clause has no second part, so its type stands in and `argument` always refers to a
    // real string.
    const std::string& argument = clause.size() > 1 ? clause[1] : type;
    if (type == levelPassed) {
        const auto place = Split(argument, '-');
        // For "L01-2-5" both texts are given "2" and "5"; the first part is not shown.
        return asCaption ? LanguageMgr::Format(levelPassedCaption, place.at(1), place.at(2))
                         : LanguageMgr::Format(levelPassedText, place.at(1), place.at(2));
    }
    if (type == playerLevel)
        return LanguageMgr::Format(playerLevelText, argument);
    if (type == vipLevel)
        return LanguageMgr::Format(vipLevelText, argument);
    // Only the two card types get this far, since `Holds` accepts unknown types and they are never
    // explained.
    return LanguageMgr::Format(type == monthCard ? monthCardText : superMonthCardText, argument);
}

std::string ExplainFirstFailing(std::string_view unlock, bool asCaption) {
    const auto clauses = SplitEntries(unlock);
    // The order within the condition decides what the player is told: for "2,10;6,3" at player
    // level 12 and VIP level 1, it is the VIP clause.
    const auto failing = std::ranges::find_if_not(clauses, Holds);
    return failing == clauses.end() ? std::string() : Explain(*failing, asCaption);
}

} // namespace

void BdUnlockMgr::Init() {
    unlocked.clear();
    updateUnlockStr();
}

void BdUnlockMgr::updateUnlockStr() {
    for (const auto& row : Tables::bdUnlock().Rows()) {
        const std::string& piece = row.Text(bdUnlockType::bdId);
        // The `isUnlock` test keeps a piece from being listed twice, which would make
        // `BdManagerMgr::getTotalRate` count its weight twice.
        if (!isUnlock(piece) && canUnlock(row.Text(bdUnlockType::unlock)))
            unlocked.push_back(piece);
    }
    // An unlocked hero brings its initial piece along, whatever condition the table sets for that
    // piece. Only the first of the hero's configs is asked.
    for (const std::string& kind : HeroDataMgr::Instance().getUnlockHero()) {
        const auto* configs = HeroConfigInfoMgr::Instance().getHeroConfigInfosByHeroId(kind);
        if (configs && !isUnlock(configs->front().initialBd))
            unlocked.push_back(configs->front().initialBd);
    }
}

bool BdUnlockMgr::canUnlock(std::string_view unlock) const {
    // A condition that splits into no clauses holds.
    return std::ranges::all_of(SplitEntries(unlock), Holds);
}

std::string BdUnlockMgr::getUnlockDescStr(std::string_view unlock) const {
    return ExplainFirstFailing(unlock, false);
}

std::string BdUnlockMgr::getLockCaption(std::string_view unlock) const {
    return ExplainFirstFailing(unlock, true);
}

bool BdUnlockMgr::isUnlock(std::string_view bdId) const {
    return std::ranges::any_of(unlocked, [bdId](const std::string& piece) { return Contains(piece, bdId); });
}

} // namespace kestrun
