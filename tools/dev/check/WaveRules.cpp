/*
 * Checks the lots and monsters of each level, and that no such row names an unknown level. For
 * each level a LevelCheck files the monsters under their lot, then goes through the lots and sends
 * each to the rules for its trigger. Main waves are only collected on the way and judged together
 * at the end, because their rules compare neighbours. CheckOwners is needed besides, since
 * LevelCheck asks for rows by level and so never meets one whose level does not exist.
 */
#include "dev/check/AllLevels.h"
#include "dev/check/ContentCheck.h"
#include "fight/EnvSkill.h"
#include "fight/waves/ArenaBarrier.h"
#include "fight/waves/GenerateMonsterInfo.h"
#include "frame/common/Common.h"
#include "tables/keys/commonCfg.h"
#include "tables/keys/map.h"
#include "tables/keys/monsterSkill.h"

#include <algorithm>
#include <map>
#include <set>

namespace kestrun {

namespace {

using Lot = TableRow<lotNumType>;
using Monster = TableRow<monsterType>;
using Trigger = GenerateMonsterInfo::Trigger;
using Site = GenerateMonsterInfo::Site;

constexpr int bossLot = GenerateMonsterInfo::bossLot;
constexpr std::string_view openingGem = "2";
/// From this chance on, every monster drops its gem.
constexpr int certainDrop = 99;
/// A capped wave that drops by chance must expect this multiple of what it needs.
constexpr float luckMargin = 1.5f;

/// The first letter of a monster's key names the lots that it comes in, since its template carries the actor for
/// them: a plain monster in a main wave, a swarm's in the 700s, an elite in the 800s and the boss in 900.
char LetterOfLot(int lot) {
    // The boss lot is tested first and bounds the elite range. So 750 gives f, 850 gives e, and 12
    // gives s, as does a number above the boss lot.
    if (lot == bossLot)
        return 'b';
    if (lot >= 800 && lot < bossLot)
        return 'e';
    return lot >= 700 && lot < 800 ? 'f' : 's';
}

// The cast does not test the cell. Run treats a value that is neither a main wave nor a timed
// group as a progress lot.
Trigger TriggerOf(const Lot& lot) {
    return static_cast<Trigger>(lot.Int(lotNumType::flushType));
}

Site SiteOf(const Lot& lot) {
    return static_cast<Site>(lot.Int(lotNumType::flushSite));
}

/// One level's lots and monsters, with the rules that keep its fight from stalling or failing.
class LevelCheck {
public:
    LevelCheck(ContentCheck& check, const TableRow<levelType>& level)
        : check(check), level(level), lots(Tables::lotNum().RowsOfLevel(level.Name())) {}

    // The monsters have to be filed before the lots are visited, because the checks of a lot look
    // them up through MonstersOf.
    void Run() {
        for (const Monster& monster : Tables::monster().RowsOfLevel(level.Name())) {
            CheckMonster(monster);
            monsters[monster.Text(monsterType::lotNum)].push_back(monster);
        }
        std::set<int> numbers;
        std::vector<Lot> waves;
        for (const Lot& lot : lots) {
            // The insertion tells whether the number is new, so the second of two equal lots is
            // the one reported.
            check.Expect(numbers.insert(lot.Int(lotNumType::lotNum)).second, lot, "the level has this lot already");
            check.Expect(!MonstersOf(lot).empty(), lot, "the lot has no monster row");
            CheckPlacement(lot);
            const Trigger type = TriggerOf(lot);
            if (type == Trigger::MainWave)
                waves.push_back(lot);
            else if (type == Trigger::TimedGroup)
                CheckTimedGroup(lot);
            else
                CheckProgressLot(lot);
            // A lot above 900 fails as well, and so does lot 900 with another trigger.
            if (lot.Int(lotNumType::lotNum) >= bossLot)
                check.Expect(lot.Int(lotNumType::lotNum) == bossLot && type == Trigger::Progress, lot,
                             "only progress lot 900 makes the bosses that win the fight");
        }
        check.Expect(numbers.contains(bossLot), level, "the level has no boss");
        // CheckWaves reads the last wave, so it must not run on an empty list.
        if (check.Expect(!waves.empty(), level, "the level has no main wave"))
            CheckWaves(std::move(waves));
    }

private:
    // Looking up a lot without monsters adds an empty list to the map, which is why this is not
    // const. References handed out earlier stay valid, as a std::map does not move its values.
    const std::vector<Monster>& MonstersOf(const Lot& lot) { return monsters[lot.Text(lotNumType::lotNum)]; }

    void CheckMonster(const Monster& monster) {
        const std::string& id = monster.Text(monsterType::monsterId);
        const int lot = monster.Int(monsterType::lotNum);
        check.Expect(monster.Name() == MakeMonsterKey(level.Name(), id, lot), monster, "the key must match the cells");
        check.Expect(id.starts_with(LetterOfLot(lot)), monster,
                     "the monster's letter must suit its lot: s in the waves, f in the 700s, e in the 800s, b in 900");
        // Either hit points of its own or a monster level above 0 is enough.
        check.Expect(monster.Float(monsterType::hp) > 0 || monster.IntOr(monsterType::monsterLv, 0) > 0, monster,
                     "the monster has no hit points");
        if (id.starts_with('b') || id.starts_with('e'))
            check.Expect(monster.Float(monsterType::imgScale) == 1, monster, "imgScale would apply twice: keep it 1");
        // The skills are matched by their skillId cell, not by the key of the row.
        const auto skills = Tables::monsterSkill().Rows();
        for (const std::string& skill : monster.List(monsterType::skillId, ',')) {
            const auto isIt = [&](const auto& row) { return row.Text(monsterSkillType::skillId) == skill; };
            check.Expect(std::ranges::any_of(skills, isIt), monster, skill + " is no monster skill");
        }
    }

    // The farthest a monster can appear: the first number of dist plus the scatter radius, so 500
    // with a siteR of 80 gives 580. Both the culling limit and the barrier are measured against
    // it.
    static float ReachOf(const Lot& lot) {
        return ParseFloat(lot.List(lotNumType::dist, ',')[0]) + lot.FloatOr(lotNumType::siteR, 0);
    }
    MapShape::Kind MapKind() const {
        return static_cast<MapShape::Kind>(Tables::map().Int(level.Text(levelType::lvMap), mapType::mapType));
    }

    void CheckPlacement(const Lot& lot) {
        // The limit itself is already too far, as the comparison is strict.
        check.Expect(ReachOf(lot) < Tables::commonCfg().Float(commonCfgKey::A1, commonCfgType::mMaxRadius), lot,
                     "dist + siteR must stay below mMaxRadius, or the monsters are culled at once");
        check.Expect(lot.Int(lotNumType::angleGap) >= 1, lot, "angleGap must be at least 1");
        check.Expect(SiteOf(lot) != Site::AllSides || TriggerOf(lot) == Trigger::MainWave, lot,
                     "only a main wave can come from all four sides");
    }

    // Checks the waves as a sequence. Experience from opening gems counts towards the first step;
    // after that each wave must supply the difference between its own threshold and the next. If
    // the opening gems are worth 10 and the next thresholds are 30 and 70, the first wave must
    // yield 20 and the second 40.
    void CheckWaves(std::vector<Lot> waves) {
        std::ranges::sort(waves, {}, [](const Lot& wave) { return wave.Int(lotNumType::lotNum); });
        int dropped = level.Int(levelType::intalPwr) * Common::GetExpValue(openingGem);
        for (std::size_t i = 0; i < waves.size(); ++i) {
            // The waves are sorted, so a gap or a repeat shows up against the position: 1, 2, 2
            // fails at the third, where 3 is due.
            check.Expect(waves[i].Int(lotNumType::lotNum) == static_cast<int>(i) + 1, waves[i],
                         "main waves must run from 1 without a gap");
            CheckFormation(waves[i]);
            // Nothing follows the last wave, so it has no yield to reach; it must be uncapped
            // instead, as tested after the loop.
            if (i + 1 == waves.size())
                break;
            const int threshold = waves[i + 1].Int(lotNumType::flushVal);
            check.Expect(threshold > dropped, waves[i + 1], "thresholds must ascend, from above the opening gems");
            CheckYield(waves[i], threshold - dropped);
            // The next wave is credited with the threshold only, not with any surplus from the
            // wave before.
            dropped = threshold;
        }
        check.Expect(waves.back().Text(lotNumType::lotMax).empty(), waves.back(), "the last wave must be uncapped");
    }

    // Each monster is judged as if it alone filled the wave, so a mixed wave passes only when its
    // least rewarding monster would suffice. With a gem worth 5 and a chance of 60, each counts
    // for 5 * 0.6 / 1.5 = 2, and a cap of 30 covers a need of up to 60.
    void CheckYield(const Lot& wave, int needed) {
        const int chance = wave.Int(lotNumType::prob);
        for (const Monster& monster : MonstersOf(wave)) {
            // From 99 on the full value counts without the margin, as there is no luck left to
            // allow for.
            const float each = static_cast<float>(Common::GetExpValue(monster.Text(monsterType::powerType))) *
                               (chance >= certainDrop ? 1 : static_cast<float>(chance) / 100 / luckMargin);
            // An empty cap means no limit, and it is tested first so that it is not read as a
            // number.
            check.Expect(wave.Text(lotNumType::lotMax).empty() || wave.Float(lotNumType::lotMax) * each >= needed, wave,
                         "the wave can run dry before the next one's threshold");
        }
    }

    void CheckFormation(const Lot& wave) {
        const Site site = SiteOf(wave);
        const int points = wave.Int(lotNumType::angleGap);
        const int perPoint = wave.Int(lotNumType::monsterNum);
        check.Expect(TryParseInt(wave.Text(lotNumType::frequency)) > 0 && perPoint > 0, wave,
                     "frequency and monsterNum must be at least 1");
        check.Expect(perPoint == 1 || wave.FloatOr(lotNumType::siteR, 0) > 0, wave,
                     "several monsters at one point need a siteR");
        // Coming from all four sides takes more than one point, whatever the map.
        check.Expect(site != Site::AllSides || points > 1, wave, "four lines need at least two points");
        const bool isEndless = MapKind() == MapShape::Kind::Endless;
        // A ring or a single point goes with any map; other sites with several points are refused
        // on an endless one.
        check.Expect(site == Site::Ring || points == 1 || !isEndless, wave, "lines need a bounded map");

        // Monsters that no entry has claimed yet. The last field of an entry names its monster,
        // and erasing it makes a second claim fail: with s1 and s2 in the wave, two entries for s1
        // report the second.
        std::set<std::string> free;
        for (const Monster& monster : MonstersOf(wave))
            free.insert(monster.Text(monsterType::monsterId));
        for (const auto& entry : wave.Entries(lotNumType::outType))
            check.Expect(entry.size() > 1 && free.erase(entry.back()), wave,
                         "outType must give points to monsters of the wave, each once");
    }

    void CheckTimedGroup(const Lot& lot) {
        // Accepts one number above 0, or a low and a higher bound: "5" and "3-6" pass, while
        // "0-4", "6-3" and "4-4" fail.
        const auto isPositiveRange = [](const std::string& text) {
            const auto bounds = Split(text, '-');
            const auto low = TryParseInt(bounds[0]);
            return low > 0 && (bounds.size() == 1 || TryParseInt(bounds[1]) > low);
        };
        const auto timing = lot.List(lotNumType::flushVal);
        // The first part is the period, which may be a range. The optional second part need only
        // be a number.
        check.Expect(isPositiveRange(timing[0]) && (timing.size() == 1 || TryParseFloat(timing[1])), lot,
                     "flushVal must be a period, and may add a wait");
        check.Expect(isPositiveRange(lot.Text(lotNumType::frequency)), lot, "frequency must be the group's size");
    }

    void CheckProgressLot(const Lot& lot) {
        // The share is tested for being a number before it is compared, so a mistyped cell is
        // reported as a fault of the lot.
        const auto share = TryParseFloat(lot.Text(lotNumType::flushVal));
        check.Expect(share && *share <= 1, lot, "the progress never passes 1");
        check.Expect(TryParseInt(lot.Text(lotNumType::frequency)) > 0, lot, "frequency must be at least 1");
        for (const auto& [id, skill] : EnvSkill::Parse(level.Text(levelType::lvSkill))) {
            // Other environment skills pass at the first half of the condition. For a barrier the
            // whole reach of the lot must lie inside, judged by the kind of map the level uses.
            check.Expect(id != EnvSkill::barrier || ArenaBarrier::Encloses(skill, MapKind(), ReachOf(lot)), lot,
                         "the monster may be summoned outside the fence, which stands until it dies");
        }
    }

    ContentCheck& check;
    TableRow<levelType> level;
    std::vector<Lot> lots;
    /// By the text of the lot number, which is how the spawner joins them.
    std::map<std::string, std::vector<Monster>> monsters;
};

void CheckLots(ContentCheck& check) {
    // Each level needs a fresh LevelCheck: Run adds to its map of monsters, so running one twice
    // would list them twice.
    for (const auto& level : AllLevels())
        LevelCheck(check, level).Run();
}

/// The spawner passes over a row with a mistyped level without a word.
void CheckOwners(ContentCheck& check) {
    for (const TableSchema& schema : TableSchemas()) {
        if (!schema.name.ends_with("_lotNum") && !schema.name.ends_with("_monster"))
            continue;
        // The part of the name before the first underscore is the level set, so the rows of
        // "x_lotNum" are looked up in the level table of set "x".
        const std::vector<NamedRow> levels = RowsOf(LevelSetTable(Split(schema.name, '_').front(), "level"));
        for (const NamedRow& row : RowsOf(LoadedTable(schema.name)))
            check.Expect(std::ranges::count(levels, row.Text("levelId"), &NamedRow::Name) > 0, row,
                         "levelId must be a level of this set");
    }
}

const ContentRules rules{CheckLots, CheckOwners};

} // namespace

} // namespace kestrun
