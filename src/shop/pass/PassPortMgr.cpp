/*
 * Runs the season pass: its length, experience, levels and two lines of rewards, of which getAll
 * pays the super one only after a purchase. The season's members mirror the save, and each change
 * to them is written through SaveMgr. Init or the timed check starts a season through reset,
 * addExp raises the level, and getAll turns reached levels into rewards. The claims of each line
 * are a comma list of level numbers, which is what stops a second payout.
 */
#include "shop/pass/PassPortMgr.h"

#include "frame/common/GameCommon.h"
#include "frame/events/GlobalEvent.h"
#include "frame/save/CommaList.h"
#include "frame/save/SaveMgr.h"
#include "frame/time/GameTimeHelper.h"
#include "frame/time/GameTimeMgr.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "items/ItemStatic.h"
#include "items/RewardMgr.h"
#include "progression/reddots/RedDotMgr.h"
#include "tables/keys/Passport.h"
#include "tables/keys/materials.h"
#include "tables/keys/storeCfg.h"
#include "tables/keys/systemId.h"

namespace kestrun {
namespace {

constexpr std::string_view StartTimeKey = "StartTimeKey";
constexpr std::string_view PassPortInfoKey = "PassPortInfoKey";
constexpr std::string_view PassPortOrdinaryReceivedKey = "PassPortOrdinaryReceivedKey";
constexpr std::string_view PassPortSuperReceivedKey = "PassPortSuperReceivedKey";
constexpr std::string_view IsPassPortBoughtKey = "IsPassPortBoughtKey";
constexpr std::string_view PassPortGetHeroIdKey = "PassPortGetHeroIdKey";

std::int64_t SeasonSeconds() {
    return Tables::storeCfg().Long(storeCfgKey::Passport001, storeCfgType::ctnTimes);
}

// Levels past the last share one row: with a maxLevel of 50, level 53 reads the overflow row.
// Passing overflowLevel itself finds that row as well.
auto LevelRow(int level, int maxLevel) {
    return Tables::Passport().GetByKey("lv" + std::to_string(level <= maxLevel ? level : PassPortMgr::overflowLevel));
}

void RecountRedDot() {
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Main_PassPort);
}

// Also brings the first season of a pass that was locked at Init, as a missing start day counts as
// a season that is over.
class PassPortDailyRefreshUpdate final : public ITimeUpdateAble {
public:
    void OnTrack() override { PassPortMgr::Instance().CheckSeason(); }
};

} // namespace

REGISTER_CLASS(PassPortMgr);

void PassPortMgr::Init() {
    initMaxLevel();
    // A locked pass loads nothing, and must not keep the previous account's season.
    isBoughgt = false;
    info = {};
    for (std::string* text : {&startDate, &ordinaryReceivedStr, &superReceivedStr, &getHeroId})
        text->clear();

    if (IsSeasonOver()) {
        reset();
    } else {
        Load();
        RecountRedDot();
    }
    // Init may run again for another account, but the updater works through the instance and is
    // added only once.
    if (!std::exchange(IsInit, true))
        GameTimeMgr::Instance().AddMinUpdater(std::make_shared<PassPortDailyRefreshUpdate>());
}

void PassPortMgr::initMaxLevel() {
    maxLevel = -1;
    // The overflow row is scanned too, so its level must not exceed the last regular one.
    for (const auto& row : Tables::Passport().Rows())
        maxLevel = std::max(maxLevel, row.Int(PassportType::level));
}

void PassPortMgr::Load() {
    isBoughgt = SaveMgr::GetBool(IsPassPortBoughtKey);
    info = SaveMgr::GetObj<PassPortInfo>(PassPortInfoKey);
    ordinaryReceivedStr = SaveMgr::GetString(PassPortOrdinaryReceivedKey);
    superReceivedStr = SaveMgr::GetString(PassPortSuperReceivedKey);
    getHeroId = SaveMgr::GetString(PassPortGetHeroIdKey);
    startDate = GameTimeHelper::SavedDay(StartTimeKey);
}

bool PassPortMgr::IsSeasonOver() const {
    const std::string start = GameTimeHelper::SavedDay(StartTimeKey);
    // The span to a past day is negative. For a season of 30 days, 2592000 seconds, a start 29
    // days back leaves 86400, and one 30 days back leaves 0, which ends it.
    return start.empty() || GameTimeHelper::GetTimeSpan(start, true).TotalSeconds() + SeasonSeconds() <= 0;
}

void PassPortMgr::CheckSeason() {
    if (IsSeasonOver())
        reset();
}

void PassPortMgr::reset() {
    // While the system is locked nothing is written, so the season begins only when a later check
    // finds it unlocked.
    if (!GameCommon::SystemUnLcok(systemIdKey::passPort))
        return;
    SaveMgr::SetString(StartTimeKey, GameTimeHelper::GetDayStr());
    SaveMgr::SetBool(IsPassPortBoughtKey, false);
    SaveMgr::SetObj(PassPortInfoKey, PassPortInfo());
    for (const std::string_view key : {PassPortOrdinaryReceivedKey, PassPortSuperReceivedKey, PassPortGetHeroIdKey})
        SaveMgr::SetString(key, "");
    Load();
    GlobalEvent::DispatchEvent(EMPassPort::updatePassPort);
    RecountRedDot();
}

std::int64_t PassPortMgr::SecondsLeft() const {
    if (startDate.empty())
        return 0;
    const auto toStart = static_cast<std::int64_t>(GameTimeHelper::GetTimeSpan(startDate).TotalSeconds());
    return std::max<std::int64_t>(toStart + SeasonSeconds(), 0);
}

int PassPortMgr::CostOf(int level) const {
    return LevelRow(level, maxLevel).Int(PassportType::value);
}

MaterialNumModel PassPortMgr::RewardOf(int level, bool isOrdinary) const {
    return ParseMaterialList(
               LevelRow(level, maxLevel).Text(isOrdinary ? PassportType::odyAward : PassportType::supAward))
        .at(0);
}

void PassPortMgr::addExp(int count) {
    info.exp += count;
    // Each level has its own cost and the rest carries over. With 280 exp at level 3 and costs of
    // 100, 150 and 200, level 4 is reached with 180 left, then level 5 with 30. Past the last
    // level the overflow cost repeats, and a cost of 0 ends the loop, which would otherwise run
    // forever.
    for (int cost = CostOf(info.level); cost > 0 && info.exp >= cost; cost = CostOf(++info.level))
        info.exp -= cost;
    SaveMgr::SetObj(PassPortInfoKey, info);
    RecountRedDot();
}

void PassPortMgr::onBuy() {
    if (std::exchange(isBoughgt, true))
        return;
    SaveMgr::SetBool(IsPassPortBoughtKey, true);
    GlobalEvent::DispatchEvent(EMPassPort::updatePassPortView);
    RecountRedDot();
}

bool PassPortMgr::isReceived(int level, bool isOrdinary) const {
    return CommaListHas(isOrdinary ? ordinaryReceivedStr : superReceivedStr, level);
}

bool PassPortMgr::updataReceiveStatus(int level, bool isOrdinary) {
    std::string& claims = isOrdinary ? ordinaryReceivedStr : superReceivedStr;
    // overflowLevel stands for all reached levels beyond the last. With a maxLevel of 50 at level
    // 53 it marks 51 to 53; at level 50 the range is empty and nothing is marked.
    const int first = level == overflowLevel ? maxLevel + 1 : level;
    const int last = level == overflowLevel ? info.level : level;
    bool marked = false;
    for (int open = first; open <= last; ++open) {
        if (!CommaListHas(claims, open)) {
            AppendToCommaList(claims, std::to_string(open));
            marked = true;
        }
    }
    if (marked)
        SaveMgr::SetString(isOrdinary ? PassPortOrdinaryReceivedKey : PassPortSuperReceivedKey, claims);
    return marked;
}

// Looks at claims only: for the super line the caller must also ask whether the pass is bought. A
// box still waiting for a hero counts as a reward.
bool PassPortMgr::haveReward(bool isOrdinary) const {
    for (int level = info.level; level >= 1; --level)
        if (!isReceived(level, isOrdinary))
            return true;
    return false;
}

void PassPortMgr::ClaimInto(MaterialCounts& sums, int level, bool isOrdinary) {
    const MaterialNumModel reward = RewardOf(level, isOrdinary);
    std::string id(NameOf(reward.Key));
    if (ItemStatic::isSelceChoosBox(id))
        id = getSelectedHeroId(Tables::materials().Text(reward.Key, materialsType::quality));
    // Without a chosen hero the id is empty and the level stays unmarked, so it can be claimed
    // later. The reward is added only if this call made the mark.
    if (!id.empty() && updataReceiveStatus(level, isOrdinary))
        sums[id] += reward.Num;
}

void PassPortMgr::getAll() {
    MaterialCounts sums;
    for (int level = 1; level <= info.level; ++level) {
        ClaimInto(sums, level, true);
        if (isBoughgt)
            ClaimInto(sums, level, false);
    }
    if (sums.empty())
        return;

    std::vector<MaterialNumModel> rewards;
    for (const auto& [id, count] : sums)
        rewards.emplace_back(id, count);
    RewardMgr::ObtainRewards(rewards, ItemPlayType::ShowWindowAndPlay);
    GlobalEvent::DispatchEvent(EMPassPort::updatePassPortItem);
    RecountRedDot();
}

MaterialCounts PassPortMgr::getAllSuperReward() const {
    MaterialCounts sums;
    // One level past the last is included, so the sum holds a single overflow reward. Hero boxes
    // stay under their own id here.
    for (int level = 1; level <= maxLevel + 1; ++level) {
        const MaterialNumModel reward = RewardOf(level, false);
        sums[std::string(NameOf(reward.Key))] += reward.Num;
    }
    return sums;
}

void PassPortMgr::selectHero(const std::string& heroId) {
    AppendToCommaList(getHeroId, heroId);
    SaveMgr::SetString(PassPortGetHeroIdKey, getHeroId);
}

// The first chosen hero of the quality wins, so a later choice of the same quality changes nothing
// until the next season.
std::string PassPortMgr::getSelectedHeroId(std::string_view quality) const {
    if (!getHeroId.empty())
        for (const std::string& heroId : Split(getHeroId, ','))
            if (HeroConfigInfoMgr::Instance().getQualityByHeroId(heroId) == quality)
                return heroId;
    return {};
}

} // namespace kestrun
