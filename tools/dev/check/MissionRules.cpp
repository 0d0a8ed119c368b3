/*
 * Compares the tables behind missions, patrols and feature locks with the room and the rules that
 * the game has for them. CheckMissions counts the missions of each grade, weighs the counts and
 * the grades' caps against the largest board that MostMissions derives, and compares that board
 * with the positions on the map's prefab. FixedPart reads the privilege rows for both the mission
 * and the patrol check. The checks share no state, so their order does not matter.
 */
#include "dev/check/ContentCheck.h"
#include "engine/scene/Node.h"
#include "progression/missions/windows/SuddenTaskMap.h"
#include "shop/vip/VipEftAddition.h"
#include "tables/keys/commonCfg.h"
#include "tables/keys/heroLv.h"
#include "tables/keys/sudTaskRdm.h"
#include "tables/keys/suddenTask.h"
#include "tables/keys/systemId.h"
#include "tables/keys/vipEft.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

namespace kestrun {

namespace {

using enum VipEftRewardType;

/// TeamCfg has a column for each.
constexpr int patrolSeats = 5;

/// What a row of vipEft or monthCardEft adds to the fixed part of one kind of effect.
float FixedPart(const NamedRow& privilege, VipEftRewardType kind) {
    // The cell holds a kind, a mode and an amount. Another kind, or a mode other than "1", gives
    // 0, so callers can sum over all rows without filtering them first.
    const auto effect = privilege.List("effect", ',');
    return ParseInt(effect[0]) == static_cast<int>(kind) && effect[1] == "1" ? ParseFloat(effect[2]) : 0;
}

/// For the best VIP level with every card.
int MostMissions() {
    // The rows of one level are added up before levels are compared: two rows of 1 at level 2 beat
    // a single 1 at level 1. vipEft must have a row, since the maximum of an empty range is
    // undefined.
    std::map<int, float> byLevel;
    for (const NamedRow& row : RowsOf(LoadedTable("vipEft")))
        byLevel[row.Int("vipLv")] += FixedPart(row, TuFaShuLiang);
    float extra = std::ranges::max(std::views::values(byLevel));
    for (const NamedRow& row : RowsOf(LoadedTable("monthCardEft")))
        extra += FixedPart(row, TuFaShuLiang);
    // The fraction is cut off only after everything is added, so two halves still count as one
    // more mission.
    return SuddenTaskMgr::baseBoardSize + static_cast<int>(extra);
}

int PlacesOnMap() {
    return Specimen("UIPrefabs/SuddenTaskMapWindow_P/SuddenTaskMapWindow")
        .FindInChildren<SuddenTaskMap>()
        ->PlaceCount();
}

void CheckMissions(ContentCheck& check) {
    using enum suddenTaskType;
    std::set<std::string> features;
    for (const auto& hero : Tables::heroLv().Rows())
        features.insert(hero.Text(heroLvType::feature));
    std::map<std::string, int> countByGrade;
    for (const auto& row : Tables::suddenTask().Rows()) {
        ++countByGrade[row.Text(taskHard)];
        check.Expect(row.Int(maxHero) > 0 && std::ssize(row.List(limitHero, ',')) >= row.Int(maxHero), row,
                     "each seat needs an entry in limitHero");
        check.Expect(features.contains(row.Text(taskType)), row, "no hero has the mission's feature");
    }

    const int most = MostMissions();
    int room = 0;
    const auto grades = Tables::sudTaskRdm().Rows();
    for (const auto& grade : grades) {
        // A grade without weight adds no room to the board, and its number of missions does not
        // matter.
        if (grade.Int(sudTaskRdmType::weight) <= 0)
            continue;
        // A cap of 0 means no cap. With most at 6, caps of 0, 4 and 9 give 6, 4 and 6, and the
        // grade needs at least that many missions.
        const int cap = grade.Int(sudTaskRdmType::max), held = cap == 0 ? most : std::min(cap, most);
        check.Expect(countByGrade[grade.Name()] >= held, grade, "the grade can run out of missions");
        room += held;
    }
    // Caps of 2 and 3 give a room of 5, which is too little for a board of 6.
    check.Expect(room >= most, grades.back(), "the grades' caps must let the board fill");
    check.Expect(most <= PlacesOnMap(), Tables::vipEft().Rows().back(),
                 "VIP and cards allow more missions than the map has positions");
}

void CheckPatrol(ContentCheck& check) {
    using enum commonCfgType;
    const auto row = Tables::commonCfg().GetByKey(commonCfgKey::A1);
    check.Expect(row.Float(refresh) > 0 && row.Long(gustyTime) > 0, row, "refresh and gustyTime must be above 0");
    // The second part of teamMax is the one compared, so the cell needs at least two parts.
    check.Expect(ParseInt(row.List(teamMax, ',')[1]) <= patrolSeats, row, "a patrol has at most five seats");
    for (const std::string_view table : {"vipEft", "monthCardEft"})
        for (const NamedRow& privilege : RowsOf(LoadedTable(table)))
            check.Expect(FixedPart(privilege, XunLuoXiBao) == 0 && FixedPart(privilege, XunLuoJinBi) == 0, privilege,
                         "a fixed patrol bonus would pay at every tap");
}

/// A locked feature's tip can name one level and nothing else.
void CheckFeatureLocks(ContentCheck& check) {
    // A cell of "1,5" passes, while "2,5" and "1,5;1,6" do not.
    for (const auto& row : Tables::systemId().Rows()) {
        const std::string& lock = row.Text(systemIdType::unLock);
        check.Expect(lock == "0" || (lock.starts_with("1,") && !Contains(lock, ";")), row,
                     "unLock must be \"0\" or one level");
    }
}

const ContentRules rules{CheckMissions, CheckPatrol, CheckFeatureLocks};

} // namespace

} // namespace kestrun
