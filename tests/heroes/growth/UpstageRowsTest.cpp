/*
 * Checks the lines that compare what a hero has at its star with what the next star brings, both
 * as coloured sentences and as table rows. The fixture makes a one-star hero outside the roster,
 * takes its present and next config and pins round numbers into both. A test may change the hero
 * or a cell before it asks UpstageRows for lines. Plain replaces the markup with short signs, so
 * that expected sentences stay readable.
 */
#include "heroes/growth/UpstageRows.h"

#include "heroes/HeroTest.h"

#include <regex>

namespace kestrun {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

/// A kind of three stars, whose first two are given round numbers.
class UpstageRowsTest : public HeroTest {
protected:
    UpstageRowsTest() {
        // Grade hands out const data, so the cast is what allows the caps to be set on the grade
        // itself.
        const_cast<HeroRes&>(first.Grade()).maxLevel = 30;
        const_cast<HeroRes&>(second.Grade()).maxLevel = 45;
        Pin(first.mtlMnt, "matCoin,6");
        Pin(first.lifeSkill, "");
        Pin(first.feature, "");
        Pin(first.panelEft, "p201,0,0,1,0.125");
        Pin(first.teamSkill, "A500,5,15");
        Pin(second.mtlMnt, "matCoin,4;matJinHua,1");
        Pin(second.lifeSkill, "403,1,0.02");
        Pin(second.feature, "");
        Pin(second.panelEft, "p201,0,0,1,0.125;p215,1,1,1,-0.08;p210,0,0,0,3");
        Pin(second.teamSkill, "A500,10,20");
        Pin(second.starExtra, "p203,1,0.08");
    }

    /// With "[" and "]" around what is green, and ">" for the arrow.
    static std::string Plain(const UpstageDescProperty& row) {
        // The lazy match ends at the nearest closing tag, which keeps two green parts of one
        // sentence apart. Orange text just loses its tags.
        const std::regex green("<color=#00ff00>(.*?)</color>"), orange("<color=#ff970f>(.*?)</color>");
        const std::string text = std::regex_replace(std::regex_replace(row.RichText(), green, "[$1]"), orange, "$1");
        return ReplaceAll(text, "<sprite=0>", ">");
    }

    // Has to stay above the two references, since members are initialised in this order and both
    // are taken from it. They keep naming stars 1 and 2 even when a test changes the star.
    HeroInfo hero{.id = {}, .heroId = "hero029", .level = 1, .quality = 1, .star = 1};
    const HeroConfigInfo& first = hero.Config();
    const HeroConfigInfo& second = hero.NextStarConfig();
};

TEST_F(UpstageRowsTest, SentencesCompareWhatIsHeldAndMarkWhatIsNew) {
    std::vector<std::string> lines;
    std::ranges::transform(UpstageRows::Sentences(hero), std::back_inserter(lines), Plain);
    // Resources and perks show running totals: 6 and 4 coins make 10, and 12.5% twice makes 25.0%.
    // The team skill compares the two stars' own numbers, 5 with 10 and 15 with 20. A line that
    // begins with the arrow has nothing to compare with, so all of it is green.
    EXPECT_THAT(lines, ElementsAre("Level cap 30 >[45]", "Gold on patrol +6 >[+10]",
                                   testing::MatchesRegex(R"(>\[.* on patrol \+1\])"),
                                   ">[Chance to find a mission on patrol +2.0%]", "Attack +12.5% >[25.0%]",
                                   ">[Own weapon: Base Cooldown -8.0%]", ">[Duration +3]",
                                   "As a follower, rests 5 >[10] sec, then fires for 15 >[20] sec"));
}

TEST_F(UpstageRowsTest, TheTopStarOnlyTellsWhatIsHeld) {
    hero.star = 3;
    // At the last star there is no next config, so neither an arrow nor a green part may appear.
    for (const UpstageDescProperty& row : UpstageRows::Sentences(hero))
        EXPECT_THAT(Plain(row), testing::Not(testing::ContainsRegex(R"([[>]|s%)")));
}

TEST_F(UpstageRowsTest, ATeamSkillMayBeNewOrMissing) {
    Pin(first.teamSkill, "");
    // With no earlier skill the whole sentence is green, instead of just its two numbers.
    EXPECT_EQ(Plain(UpstageRows::TeamSkills(hero).at(0)), ">[As a follower, rests 10 sec, then fires for 20 sec]");
    Pin(second.teamSkill, "");
    EXPECT_TRUE(UpstageRows::TeamSkills(hero).empty());
}

TEST_F(UpstageRowsTest, TheTablesStartWhatIsNewFromZero) {
    EXPECT_THAT(UpstageRows::getPropertyDesc(hero),
                ElementsAre(FieldsAre(_, "Level cap ", "30", "45"), FieldsAre(_, "Health", "+0", "+8.0%")));
    // The old value has a column of its own here. Where the first star gives nothing it is filled
    // with a zero in the style of the row, such as +0, 0 or 0s, and is not left blank.
    EXPECT_THAT(UpstageRows::getSkillDesc(hero),
                ElementsAre(FieldsAre(_, "Gold on patrol +10", "+6", "10"), FieldsAre(_, _, "+0", "1"),
                            FieldsAre(_, "Chance to find a mission on patrol ", "+0", "+2.0%"),
                            FieldsAre(_, "Attack", "12.5%", "25.0%"),
                            FieldsAre(_, "Own weapon: Base Cooldown", "0", "-8.0%"),
                            FieldsAre(_, "Duration", "0s", "3s")));
}

} // namespace
} // namespace kestrun
