/*
 * Keeps the board of missions and takes each one from offer to run to claim. A tracker handed to
 * GameTimeMgr expires, refills and tops up the board. GetNewTaskIds only draws ids; AddTask gives
 * them places and starts their offer countdowns. StartTask fixes the run's length and stores the
 * heroes, from whom ClaimTask later works out the pay. The countdowns live outside the board under
 * the mission's name, so removing a record must also clear them.
 */
#include "progression/missions/SuddenTaskMgr.h"

#include "frame/WeightRandom.h"
#include "frame/save/SaveMgr.h"
#include "frame/time/CountDownTimerManager.h"
#include "frame/time/GameTimeHelper.h"
#include "frame/time/GameTimeMgr.h"
#include "heroes/config/HeroConfigInfo.h"
#include "items/RewardMgr.h"
#include "progression/missions/SuddenTaskBean.h"
#include "progression/patrol/PatrolMgr.h"
#include "progression/reddots/RedDotMgr.h"
#include "progression/tasks/TaskMgr.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/materials.h"
#include "tables/keys/sudTaskRdm.h"
#include "tables/keys/suddenTask.h"

namespace kestrun {
namespace {

constexpr std::string_view boardKey = "suddenDataBeanLists";
constexpr std::string_view refillDayKey = "SDTaskRefreshDaily";

constexpr int dailyMissions = 6;
constexpr int topUpMissions = 3;
constexpr int topUpSeconds = 1800;
/// The cap of a grade that has none.
constexpr int unlimited = 999;

void Recount() {
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Main_SuddenTask);
}

/// Expires, refills and tops up the board. Its recount is also what lights the dot when a run ends.
class SuddenTaskDayRefreshUpdate final : public ITimeUpdateAble {
public:
    void OnTrack() override {
        SuddenTaskMgr& missions = SuddenTaskMgr::Instance();
        const bool isNewDay = GameTimeHelper::TakeNewDay(refillDayKey);
        // Lapsed offers go first, so that their places are free for the refill below.
        missions.CheckClear();
        // With 10 places and 7 missions the refill draws 3; with 2 missions it draws 6, and the
        // top-up may then add up to 2 more.
        if (isNewDay && missions.FreePlaces() > 0)
            missions.AddTask(missions.GetNewTaskIds(std::min(missions.FreePlaces(), dailyMissions)));
        Recount();
        missions.TopUpIfDue();
    }
};

/// What a draw may still take of one grade.
struct GradePool {
    int weight = 0;
    // Can be zero or negative, for instance -1 when three missions of a grade with a cap of 2 are
    // on the board.
    int quota = 0;
    std::vector<std::string> missions;
};

// Gives each grade its cap less its missions on the board, and lists the others as candidates. The
// grades must be entered first, because the missions are then filed under them.
OrderedMap<std::string, GradePool> PoolsBeside(const SuddenTaskMgr& board) {
    OrderedMap<std::string, GradePool> pools;
    for (const auto& grade : Tables::sudTaskRdm().Rows()) {
        const int cap = grade.Int(sudTaskRdmType::max);
        pools.Add(grade.Name(), {grade.Int(sudTaskRdmType::weight), cap == 0 ? unlimited : cap, {}});
    }
    for (const auto& mission : Tables::suddenTask().Rows()) {
        GradePool& pool = pools.At(mission.Text(suddenTaskType::taskHard));
        if (board.CheckInDatas(mission.Name()))
            --pool.quota;
        else
            pool.missions.push_back(mission.Name());
    }
    return pools;
}

TaskAddtion VipBonuses() {
    TaskAddtion bonuses;
    bonuses.TimeDown = VipMgr::Instance().Addition().GettAddBean(VipEftRewardType::TuFaShiJian).addRate;
    for (const auto& [material, privilege] : {std::pair(materialsKey::mtl006, VipEftRewardType::TuFaShengWu),
                                              std::pair(materialsKey::matCoin, VipEftRewardType::TuFaJinBi),
                                              std::pair(materialsKey::matJinHua, VipEftRewardType::TuFaXiBao)}) {
        const vipEftAddBeanSkill bonus(VipMgr::Instance().Addition().GettAddBean(privilege));
        // The list starts empty and the three materials differ, so no entry is doubled; later
        // bonuses find these entries through GetAddtion.
        bonuses.RewardAddition.push_back({material, bonus.addRateNum, bonus.addFixedNum});
    }
    return bonuses;
}

} // namespace

REGISTER_CLASS(SuddenTaskMgr);

void SuddenTaskMgr::Init() {
    board = SaveMgr::GetList<SuddenDataBean>(boardKey);
}

void SuddenTaskMgr::InitMgr() {
    GameTimeMgr::Instance().AddTenSUpdater(std::make_shared<SuddenTaskDayRefreshUpdate>());
}

std::optional<SuddenTaskMgr::SuddenDataBean> SuddenTaskMgr::GetDataBean(std::string_view taskId) const {
    const auto found = std::ranges::find(board, taskId, &SuddenDataBean::taskId);
    return found == board.end() ? std::nullopt : std::optional(*found);
}

int SuddenTaskMgr::MaxTaskNum() const {
    return baseBoardSize +
           static_cast<int>(VipMgr::Instance().Addition().GettAddBean(VipEftRewardType::TuFaShuLiang).addFixed);
}

bool SuddenTaskMgr::TaskIsEnd(std::string_view taskId) const {
    const auto mission = GetDataBean(taskId);
    // Only a waiting mission can lapse. Once begun, it is kept however long ago its offer ran out,
    // and so is its unclaimed reward.
    return !mission || (mission->status == TaskStatus::Normal && SuddenTaskBean(taskId).IsEnd());
}

bool SuddenTaskMgr::HeroInTask(std::string_view id) const {
    // The stored status stays Begin after the run's time is up, so the heroes remain taken until
    // the mission is claimed or removed.
    return std::ranges::any_of(board, [id](const SuddenDataBean& mission) {
        return mission.status == TaskStatus::Begin && GroupHolds(mission.herosId, id);
    });
}

// Draws a grade by weight and then a mission within it, so a grade's chance does not grow with the
// number of its missions. The result is shorter than asked, or empty, when the grades run out.
std::vector<std::string> SuddenTaskMgr::GetNewTaskIds(int num) const {
    auto pools = PoolsBeside(*this);
    std::vector<std::string> drawn;
    while (std::ssize(drawn) < num) {
        // Built anew for each draw, since the last one may have used up a grade. Weights of 60 and
        // 40 give the first grade 60 chances in 100; once it is used up, the second is certain.
        WeightRandom<GradePool*> grades;
        for (auto& [grade, pool] : pools)
            if (pool.quota > 0 && !pool.missions.empty())
                grades.AddValue(&pool, pool.weight);
        if (grades.Count() == 0)
            break;
        GradePool& pool = *grades.Random();
        const auto mission = pool.missions.begin() + Random::Index(pool.missions.size());
        // The id is copied before the erase, which invalidates the iterator.
        drawn.push_back(*mission);
        pool.missions.erase(mission);
        --pool.quota;
    }
    return drawn;
}

void SuddenTaskMgr::AddTask(const std::vector<std::string>& TaskIds) {
    for (const std::string& taskId : TaskIds) {
        // Checked before each mission, as each one takes a place and GetEmptyIndex needs a free
        // one.
        if (FreePlaces() <= 0)
            break;
        SuddenTaskBean(taskId).BeginEndCountDown();
        board.push_back({taskId, TaskStatus::Normal, "", GetEmptyIndex()});
    }
    SaveAndRecount();
}

// Picks one of the unused places at random. While the board holds fewer records than places, at
// least one index is unused, even if some records lie beyond a limit that has since shrunk.
int SuddenTaskMgr::GetEmptyIndex() const {
    std::vector<int> free;
    for (int index = 0; index < MaxTaskNum(); ++index)
        if (std::ranges::count(board, index, &SuddenDataBean::index) == 0)
            free.push_back(index);
    return free.at(Random::Index(free.size()));
}

bool SuddenTaskMgr::TopUpIfDue() {
    CountDownTimerManager& timers = CountDownTimerManager::Instance();
    // A missing countdown counts as due, so the first call adds missions at once.
    if (const auto timer = timers.GetCountDownTimer(topUpTimer); timer && !timer->IsTimeUp())
        return false;
    // Restarted whether or not anything can be added, so a full board also waits the whole 1800
    // seconds for its next top-up.
    timers.AddCountDownTimer(topUpTimer, topUpSeconds);
    AddTask(GetNewTaskIds(topUpMissions));
    return true;
}

void SuddenTaskMgr::CheckClear() {
    // Runs backwards, so that an erase moves only records that have already been checked.
    for (auto index = std::ssize(board) - 1; index >= 0; --index) {
        if (TaskIsEnd(board[index].taskId)) {
            // The timers are cleared before the erase, because the id is read from the record.
            SuddenTaskBean(board[index].taskId).Clear();
            board.erase(board.begin() + index);
        }
    }
    Save();
}

void SuddenTaskMgr::RefreshNew() {
    bool changed = false;
    for (SuddenDataBean& mission : board) {
        if (mission.isnew == 1) {
            mission.isnew = 0;
            changed = true;
        }
    }
    if (changed)
        SaveAndRecount();
}

TaskAddtion SuddenTaskMgr::GetTaskAddtion(suddenTaskKey taskkey, const HeroConfigs& heroConfigInfos) {
    TaskAddtion bonuses = VipBonuses();
    for (const auto& [id, skill] : PatrolMgr::getForceSkill(heroConfigInfos))
        bonuses.AddSkillBase(id, skill);

    float specialityRate = 0;
    for (const HeroConfigInfo* hero : heroConfigInfos) {
        for (const auto& [id, skill] : hero->lifeSkillDic())
            bonuses.AddSkillBase(id, skill);
        // Only heroes whose feature matches the mission's type count here, and their rates add up:
        // 0.1 and 0.15 raise the four materials below by 0.25.
        if (hero->feature == Tables::suddenTask().Text(taskkey, suddenTaskType::taskType))
            specialityRate += hero->GetTotalPanelEfts(HeroEffectKind::speciality).at(0).num;
    }
    if (specialityRate > 0) {
        using enum materialsKey;
        for (const materialsKey material : {matCoin, matCash, mtl006, matJinHua})
            bonuses.GetAddtion(material).addRateNum += specialityRate;
    }
    return bonuses;
}

TaskAddtion SuddenTaskMgr::GetTaskAddtion(const SuddenDataBean& mission) {
    return GetTaskAddtion(ParseKey<suddenTaskKey>(mission.taskId), ConfigsOfGroup(mission.herosId));
}

void SuddenTaskMgr::StartTask(const std::string& taskId, const std::string& herosId) {
    SuddenTaskBean bean(taskId);
    // Must come before the countdown starts, since that takes its length from the shortened time.
    bean.Shorten(GetTaskAddtion(bean.key, ConfigsOfGroup(herosId)));
    bean.BeginCompleteCountDown();
    UpDataTask(taskId, TaskStatus::Begin, herosId, true);
}

bool SuddenTaskMgr::ClaimTask(std::string taskId) {
    const SuddenTaskBean bean(taskId);
    if (!bean.IsComplete())
        return false;
    // IsComplete has found the record, so there is a value to read.
    const SuddenDataBean mission = *GetDataBean(taskId);
    // The bonuses are worked out again at the claim, so a VIP bonus that has changed since the
    // start alters the pay but not the run time.
    RewardMgr::ObtainRewards(bean.RewardsWith(GetTaskAddtion(mission), mission.success),
                             ItemPlayType::ShowWindowAndPlay);
    TaskMgr::Instance().triggerTask(TaskIdStaticStr::FinishSuddenLevel, {bean.taskHard, 1});
    TaskMgr::Instance().triggerTask(TaskIdStaticStr::FinishSuddenType, {bean.taskType, 1});
    RemoveDataBean(std::move(taskId));
    return true;
}

// Replaces the hero ids and the status in any case, but keeps the old success flag if none is
// given. A mission that has left the board is ignored.
void SuddenTaskMgr::UpDataTask(std::string_view taskId, TaskStatus status, std::string herosId,
                               std::optional<bool> success) {
    const auto mission = std::ranges::find(board, taskId, &SuddenDataBean::taskId);
    if (mission == board.end())
        return;
    mission->herosId = std::move(herosId);
    mission->status = status;
    mission->success = success.value_or(mission->success);
    SaveAndRecount();
}

// The id is taken by value because it is used after the erase, which would destroy an id passed
// straight from the record.
void SuddenTaskMgr::RemoveDataBean(std::string taskId) {
    if (std::erase_if(board, [&](const SuddenDataBean& mission) { return mission.taskId == taskId; }) > 0)
        SuddenTaskBean(taskId).Clear();
    SaveAndRecount();
}

void SuddenTaskMgr::Save() const {
    SaveMgr::SetList(boardKey, board);
}

void SuddenTaskMgr::SaveAndRecount() const {
    Save();
    Recount();
}

} // namespace kestrun
