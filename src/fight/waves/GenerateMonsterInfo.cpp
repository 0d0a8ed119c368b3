/*
 * Turns the rows of a level's batch table into GenerateMonsterInfo records and draws from them.
 * ReadLevel goes through the rows, and ReadBatch fills the plain cells first, because the helpers
 * after it read cells whose meaning depends on the trigger, the site and the monsters already
 * found. Flawed gaps and fixed points are logged and left out, and the rest of the batch is kept.
 */
#include "fight/waves/GenerateMonsterInfo.h"

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "fight/camera/ScreenBoder.h"
#include "levels/LevelTables.h"

namespace kestrun {
namespace {

using LotRow = TableRow<lotNumType>;
using Site = GenerateMonsterInfo::Site;
using Trigger = GenerateMonsterInfo::Trigger;

// The same cell, flushVal, means something different for each trigger, so iFlushType must be set
// already. An unknown trigger returns early and leaves the frequency at 0.
void ReadTrigger(const LotRow& row, GenerateMonsterInfo& gmi) {
    switch (gmi.iFlushType) {
    case Trigger::MainWave:
        gmi.expThreshold = row.Int(lotNumType::flushVal);
        break;
    case Trigger::TimedGroup: {
        const std::vector<std::string> times = row.GetContentArr(lotNumType::flushVal, ';');
        // "10-20;5" gives a period drawn from 10 up to 20 and a first wait of 5. Without the
        // second part the wait is 0.
        gmi.period = WholeRange::Parse(times[0]);
        gmi.firstWait = times.size() > 1 ? ParseFloat(times[1]) : 0;
        break;
    }
    case Trigger::Progress:
        gmi.progressThreshold = row.Float(lotNumType::flushVal);
        break;
    default:
        return;
    }
    gmi.frequency = WholeRange::Parse(row.Text(lotNumType::frequency));
}

void ReadDistances(const LotRow& row, GenerateMonsterInfo& gmi) {
    const std::vector<std::string> distances = row.GetContentArr(lotNumType::dist, ',');
    gmi.fGenerateDistan = ParseFloat(distances[0]);
    // A length in the table wins. If it is missing or blank, a ring takes the screen's width
    // distance and lines above and below its height distance, while the other sites stay at 0.
    if (distances.size() > 1 && !distances[1].empty())
        gmi.fGenerateDistanExtra = ParseFloat(distances[1]);
    else if (gmi.iFlushCondition == Site::Ring)
        gmi.fGenerateDistanExtra = ScreenBoder::Instance().fWDistance;
    else if (gmi.iFlushCondition == Site::AboveAndBelow)
        gmi.fGenerateDistanExtra = ScreenBoder::Instance().fHDistance;
}

void ReadGap(const LotRow& row, GenerateMonsterInfo& gmi) {
    for (const std::vector<std::string>& fields : row.Entries(lotNumType::shieldAngle)) {
        const std::optional<float> min = TryParseFloat(fields[0]);
        const std::optional<float> max = fields.size() > 1 ? TryParseFloat(fields[1]) : std::nullopt;
        // A bad entry is logged and skipped, and of the good ones only the first counts.
        if (!min || !max)
            Log::Error("不刷怪角度配置有问题: {}", row.Name());
        else if (!gmi.gap)
            gmi.gap = {*min, *max};
    }
}

void ReadFixedPoints(const LotRow& row, GenerateMonsterInfo& gmi) {
    for (const std::vector<std::string>& fields : row.Entries(lotNumType::outType)) {
        // The last field is the monster's id and those before it are spawn points, so the fields
        // 3, 5 and an id fix that monster for points 3 and 5. A single field names no point and is
        // refused.
        const std::string& id = fields.back();
        if (fields.size() < 2) {
            Log::Error("ActorMgr:: 配置错误outType: {}", row.Name());
        } else if (std::ranges::count(gmi.vecMonsterID, id) == 0) {
            Log::Error("ActorMgr:: 怪物ID不属于波次查看是否与monster,lotNum表是否匹配:{}   lotNum:{}", id, row.Name());
        } else {
            std::transform(fields.begin(), fields.end() - 1, std::back_inserter(gmi.dicDotMonsterID.Add(id, {})),
                           ParseInt);
        }
    }
}

GenerateMonsterInfo ReadBatch(const LotRow& row, const std::vector<TableRow<monsterType>>& monsters) {
    GenerateMonsterInfo gmi;
    gmi.lotNum = row.Int(lotNumType::lotNum);
    gmi.iFlushType = static_cast<Trigger>(row.Int(lotNumType::flushType));
    gmi.iAngle = row.Int(lotNumType::angleGap);
    gmi.iDropPercent = row.Int(lotNumType::prob);
    gmi.iFlushCondition = static_cast<Site>(row.Int(lotNumType::flushSite));
    gmi.iWarning = row.IntOr(lotNumType::warn, 0);
    gmi.fCameraOffset = row.FloatOr(lotNumType::camera, 0);
    gmi.fCameraSpeed = row.FloatOr(lotNumType::cameraSpeed, 0);
    // The default is the field's own initial value, so a batch without this cell has no practical
    // limit.
    gmi.iLotMax = row.IntOr(lotNumType::lotMax, gmi.iLotMax);
    gmi.fRadius = row.FloatOr(lotNumType::siteR, 0);
    gmi.iDotMakeNum = row.Int(lotNumType::monsterNum);
    if (gmi.iDotMakeNum == 0)
        Log::Error("每个点刷0只怪?{}", row.Name());
    for (const auto& monster : monsters) {
        // The numbers are compared as text, so both tables must write them alike: "01" does not
        // match "1".
        if (monster.Text(monsterType::lotNum) == row.Text(lotNumType::lotNum))
            gmi.vecMonsterID.push_back(monster.Text(monsterType::monsterId));
    }
    // ReadTrigger needs iFlushType, ReadDistances needs iFlushCondition and ReadFixedPoints needs
    // vecMonsterID, so these calls stay below the lines that fill them.
    ReadTrigger(row, gmi);
    ReadDistances(row, gmi);
    ReadGap(row, gmi);
    ReadFixedPoints(row, gmi);
    return gmi;
}

} // namespace

WholeRange WholeRange::Parse(std::string_view text) {
    // The search starts at the second character, so a leading minus counts as a sign: "-5-3"
    // splits into -5 and 3. A lone "7" sets both bounds to 7.
    const std::size_t dash = text.find('-', 1);
    const int least = ParseInt(text.substr(0, dash));
    return {least, dash == std::string_view::npos ? least : ParseInt(text.substr(dash + 1))};
}

int WholeRange::Draw() const {
    return Random::Range(least, limit);
}

OrderedMap<int, GenerateMonsterInfo> GenerateMonsterInfo::ReadLevel(std::string_view mapID) {
    const auto monsters = Tables::monster().RowsOfLevel(mapID);
    OrderedMap<int, GenerateMonsterInfo> batches;
    for (const LotRow& row : Tables::lotNum().RowsOfLevel(mapID))
        batches.Add(row.Int(lotNumType::lotNum), ReadBatch(row, monsters));
    return batches;
}

const std::string& GenerateMonsterInfo::AnyMonster() const {
    return vecMonsterID.at(Random::Index(vecMonsterID.size()));
}

const std::string& GenerateMonsterInfo::MonsterAt(int point) const {
    // If several monsters claim the same point, the first one listed gets it. A point that none
    // claims falls through to a random pick.
    for (const auto& [id, points] : dicDotMonsterID) {
        if (std::ranges::count(points, point) > 0)
            return id;
    }
    return AnyMonster();
}

} // namespace kestrun
