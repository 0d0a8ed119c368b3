/*
 * Makes sure that what recruiting offers can be drawn and paid for, and that a first seat and team
 * are open. CheckPools ties a pool's qualities, heroes, weights and floors together, while the
 * other checks look at single cells of the offers, random cards, seats and teams. Each check
 * reports through the ContentCheck it is given and goes on with the next row, so one run can list
 * several faults.
 */
#include "dev/check/ContentCheck.h"
#include "tables/keys/TeamCfg.h"
#include "tables/keys/cardPool.h"
#include "tables/keys/materials.h"
#include "tables/keys/recruit.h"
#include "tables/keys/teamLock.h"

#include <limits>
#include <set>
#include <utility>

namespace kestrun {

namespace {

/// The draw result window lays out no more cards.
constexpr int mostDraws = 10;

void CheckPools(ContentCheck& check) {
    using enum cardPoolType;
    for (const auto& row : Tables::cardPool().Rows()) {
        // Two pairs of lists run in parallel: quality with qtyWgt, and cardId with weight. A row
        // with uneven lists is skipped after the report, because the loop below uses a hero's
        // position to index weights.
        const auto qualities = row.List(quality, ','), heroes = row.List(cardId, ','), weights = row.List(weight, ',');
        if (!check.Expect(qualities.size() == row.List(qtyWgt, ',').size() && heroes.size() == weights.size(), row,
                          "each quality and each hero must have one weight"))
            continue;
        // Holds the qualities of those heroes that have a weight above 0. A hero of weight 0 stays
        // in the list but does not make its quality drawable.
        std::set<std::string> drawable;
        for (std::size_t i = 0; i < heroes.size(); ++i)
            if (check.Expect(heroes[i].starts_with("hero"), row, heroes[i] + " is no hero") &&
                TryParseInt(weights[i]) > 0)
                drawable.insert(Tables::materials().Text(heroes[i], materialsType::quality));
        // This holds even for a quality whose own weight in qtyWgt is 0.
        for (const std::string& grade : qualities)
            check.Expect(drawable.contains(grade), row, "no hero of quality " + grade + " can be drawn");
        // Starting at the largest int lets the first floor pass. Floors of 5 and 4 are fine; 4 and
        // then 5, or 4 twice, fail at the second.
        int above = std::numeric_limits<int>::max();
        for (const auto& floor : row.Entries(floors)) {
            const int grade = ParseInt(floor[0]);
            check.Expect(drawable.contains(floor[0]) && grade < std::exchange(above, grade), row,
                         "floors must name qualities of the pool, highest first");
        }
    }
}

void CheckOffers(ContentCheck& check) {
    using enum recruitType;
    for (const auto& row : Tables::recruit().Rows()) {
        // The queue's row is judged by its size alone and would fail the rules for boxes below.
        if (row.GetKey() == recruitKey::rct01) {
            check.Expect(row.IntOr(queueing, 0) > 0, row, "the queue needs a size");
            continue;
        }
        check.Expect(row.List(expend).size() == 1 && !row.Text(itemCost).empty(), row,
                     "a shop box has one price and an item price");
        // A missing dailyLimit counts as 0 and fails for any num. A num of 10 with a daily limit
        // of 5 fails too, as the smaller of 10 and 5 is the bound.
        check.Expect(row.Int(num) > 0 && row.Int(num) <= std::min(mostDraws, row.IntOr(dailyLimit, 0)), row,
                     "num must be from 1 to 10 and within the daily limit");
        // Rows other than rct06 pass through the first half and may leave openTime empty.
        check.Expect(row.GetKey() != recruitKey::rct06 || !row.Text(openTime).empty(), row,
                     "the special box needs its opening days");
    }
}

void CheckRandomCards(ContentCheck& check) {
    for (const auto& row : Tables::materials().Rows())
        if (row.Text(materialsType::swapclass) == "RandomCardMatSwapper")
            check.Expect(!row.Text(materialsType::extraString).empty(), row, "a random card needs a pool");
}

void CheckFirstSeats(ContentCheck& check) {
    for (const auto& row : Tables::TeamCfg().Rows())
        check.Expect(row.Text(TeamCfgType::sat1) == "0", row, "the first seat must be open");
    for (const auto& row : Tables::teamLock().Rows())
        check.Expect(row.Text(teamLockType::team1) == "0", row, "the first team must be open");
}

const ContentRules rules{CheckPools, CheckOffers, CheckRandomCards, CheckFirstSeats};

} // namespace

} // namespace kestrun
