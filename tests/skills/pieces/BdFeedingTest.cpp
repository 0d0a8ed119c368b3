/*
 * Checks which heroes are offered as food for a target hero, both in the automatic choice and in
 * the picker's list. The fixture grows the starting heroes so that, in the automatic choice, only
 * those added by a test count.
 */
#include "skills/pieces/BdFeeding.h"

#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroTest.h"
#include "tables/keys/cardExp.h"

namespace kestrun {
namespace {

using testing::ElementsAre;

class BdFeedingTest : public HeroTest {
protected:
    /// Grows the starting heroes, which keeps them out of the automatic choice.
    BdFeedingTest() {
        for (const SharedHero& hero : Roster().getHeroList(target.id))
            hero->level = 2;
    }

    std::vector<std::string> ChosenKinds() {
        std::vector<std::string> kinds;
        const auto choice = BdFeeding::AutomaticChoice(target);
        // Fails if there is no choice at all, which is a different result from a choice with
        // nobody in it.
        for (const std::string& id : choice.value())
            kinds.push_back(Hero(id).heroId);
        return kinds;
    }

    HeroInfo& target = Hero(AddHero("hero002"));
};

TEST_F(BdFeedingTest, TheAutomaticChoiceSortsOnlyWhenThereAreTooMany) {
    EXPECT_FALSE(BdFeeding::AutomaticChoice(target));
    for (const char* kind : {"hero031", "hero011", "hero029"})
        AddHero(kind);
    ASSERT_TRUE(BattleTeamMgr::Instance().addHeroInTeam(1, AddHero("hero018"), 0));
    // The order is still that of adding, and the hero put into a team is left out.
    EXPECT_THAT(ChosenKinds(), ElementsAre("hero031", "hero029"));

    for (int i = 0; i < 9; ++i)
        AddHero("hero029");
    // Now eleven could be chosen and only ten fit, so they are sorted and hero031 drops out.
    EXPECT_EQ(ChosenKinds(), std::vector<std::string>(10, "hero029"));
}

TEST_F(BdFeedingTest, NobodyIsChosenBeyondTheTopLevel) {
    // So much experience that a single hero fills the target up to its top level.
    Pin(Tables::cardExp().Text("A_1_1", cardExpType::exp), "1000000");
    AddHero("hero029");
    AddHero("hero029");
    EXPECT_EQ(ChosenKinds().size(), 1u);
    target.bdLevel = target.Config().Grade().maxBdLevel;
    EXPECT_TRUE(ChosenKinds().empty());
}

TEST_F(BdFeedingTest, ThePickerListsTheCheapestFirstAndTheBusyLast) {
    AddHero("hero011");
    AddHero("hero029", 2);
    AddHero("hero029");
    std::vector<std::string> order;
    for (const SharedHero& hero : BdFeeding::Candidates(target))
        order.push_back(hero->heroId + "/" + std::to_string(hero->star));
    EXPECT_THAT(order, ElementsAre("hero029/1", "hero029/2", "hero011/1", "hero018/1", "hero026/1", "hero001/1"));
}

} // namespace
} // namespace kestrun
