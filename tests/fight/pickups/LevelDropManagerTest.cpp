/*
 * Checks which cards a level-up offers, what a chest gives and how many resources drop. Own
 * replaces the leader's whole set of skills, and ManyOffers then draws so many cards that the
 * random choice shows its full spread. A piece found there can be offered; a piece missing from
 * all the draws is taken as ruled out.
 */
#include "fight/pickups/LevelDropManager.h"
#include "skills/runners/SkillAble.h"
#include "support/FightTest.h"

namespace kestrun {
namespace {

using testing::Contains;
using testing::Each;
using testing::Field;
using testing::Not;

constexpr const char* kunai = "bd01001";

class LevelDropManagerTest : public FightTest {
protected:
    LevelDropManagerTest() { StartEmptyFight("L01001001", {"hero001"}); }

    static void Own(OrderedMap<std::string, int> skills) { Leader().skillAble->dicHasSkill = std::move(skills); }
    /// The cards of many level-ups.
    static std::vector<DropItemInfo> ManyOffers() {
        std::vector<DropItemInfo> all;
        // Three different cards in each of 200 draws make 600, enough for any allowed piece to
        // turn up.
        for (int i = 0; i < 200; ++i) {
            const auto cards = LevelDropManager::Instance().getLevelUpBdDrop(3);
            EXPECT_EQ(cards.size(), 3u);
            EXPECT_TRUE(cards[0].id != cards[1].id && cards[1].id != cards[2].id && cards[0].id != cards[2].id);
            all.insert(all.end(), cards.begin(), cards.end());
        }
        return all;
    }
    static auto HasId(auto id) { return Field(&DropItemInfo::id, id); }
};

TEST_F(LevelDropManagerTest, OffersUnlockedPiecesAtTheirNextLevel) {
    Own({{kunai, 2}});
    const auto offers = ManyOffers();
    EXPECT_THAT(offers, Contains(DropItemInfo{kunai, 3}));
    // Whatever is not the owned weapon at its next level has to be a new piece at level 1.
    EXPECT_THAT(offers, Each(testing::AnyOf(DropItemInfo{kunai, 3}, Field(&DropItemInfo::num, 1))));
    EXPECT_THAT(offers, Not(Contains(HasId("bd01009")))) << "this level's win unlocks it";
}

TEST_F(LevelDropManagerTest, AFullRackOfWeaponsTakesNoNewOnes) {
    // Five weapons fill the rack. Raising an owned one and taking a new piece of the other kind
    // both remain possible.
    Own({{kunai, 1}, {"bd01002", 1}, {"bd01003", 1}, {"bd01004", 1}, {"bd01005", 1}});
    const auto offers = ManyOffers();
    EXPECT_THAT(offers,
                Not(Contains(testing::AllOf(HasId(testing::StartsWith("bd01")), Field(&DropItemInfo::num, 1)))));
    EXPECT_THAT(offers, Contains(DropItemInfo{kunai, 2}));
    EXPECT_THAT(offers, Contains(DropItemInfo{"bd02001", 1}));
}

TEST_F(LevelDropManagerTest, AWeaponEvolvesOnlyWithItsPartner) {
    Own({{kunai, 4}});
    // At level 4 without the partner, the weapon is not offered at all.
    EXPECT_THAT(ManyOffers(), Not(Contains(HasId(kunai))));
    EXPECT_GE(LevelDropManager::Instance().getChangeLv(kunai, true), 5);

    Own({{kunai, 4}, {"bd02015", 1}});
    const auto offers = ManyOffers();
    // With the partner, the offer goes from 4 straight to 6 and leaves 5 out.
    EXPECT_THAT(offers, Contains(DropItemInfo{kunai, 6}));
    EXPECT_THAT(offers, Not(Contains(DropItemInfo{kunai, 5})));

    // From level 5 there is no further card, even with the partner.
    Own({{kunai, 5}, {"bd02015", 1}});
    EXPECT_THAT(ManyOffers(), Not(Contains(HasId(kunai))));
}

TEST_F(LevelDropManagerTest, AChestRaisesOwnedPiecesAndFillsUpWithResources) {
    // The first weapon is stuck at 4 without its partner, so two pieces can rise and the third
    // place goes to a resource. The weapon the level has not unlocked yet still rises, because it
    // is owned.
    Own({{kunai, 4}, {"bd02001", 1}, {"bd01009", 3}});
    EXPECT_THAT(LevelDropManager::Instance().specialBoxDrop(3),
                testing::ElementsAre(DropItemInfo{"bd01009", 4}, DropItemInfo{"bd02001", 2},
                                     HasId(Not(testing::StartsWith("bd")))));
}

TEST_F(LevelDropManagerTest, ResourcesCoverTheirWholeRange) {
    std::set<int> cells;
    // Fifty draws, so that both ends of the range, 2 and 3, come up.
    for (int i = 0; i < 50; ++i) {
        const auto drops = LevelDropManager::Instance().getLevevUpResourcesDrop(levelDropType::mstDrop, 9);
        EXPECT_THAT(drops.Keys(), testing::ElementsAre("matCoin", "matJinHua", "cbp001"));
        cells.insert(drops.At("matJinHua"));
    }
    EXPECT_THAT(cells, testing::ElementsAre(2, 3));
}

} // namespace
} // namespace kestrun
