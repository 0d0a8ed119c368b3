/*
 * Works out what a finished fight pays and reports how it went. Settling takes each collected item
 * through the bonuses first and then, for a loss, through the share for the progress made.
 * Reporting goes to the offers, the analytics and the tasks before the upload. Both halves read
 * the live fight through GameMgr, so they have to run before the field is cleared, which drops the
 * leader and empties the record of kills.
 */
#include "fight/FightRewards.h"

#include "fight/FightInfo.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/waves/ActorMgr.h"
#include "items/ItemStatic.h"
#include "levels/LevelTables.h"
#include "progression/tasks/TaskMgr.h"
#include "progression/tasks/TaskType.h"
#include "server/ServerData.h"
#include "server/analytics/OVKProManager.h"
#include "shop/offers/UserOpMgr.h"
#include "shop/vip/VipMgr.h"
#include "skills/SkillCombat.h"
#include "skills/runners/SkillAble.h"
#include "tables/MaterialsType.h"
#include "tables/keys/materials.h"

namespace kestrun {

namespace {

/// The share of the rewards that a loss at full progress would pay.
constexpr float failCft = 0.8f;

// Each step is rounded to a 32-bit float: widened, 1.3 times 100 would come to 129.
int Raised(int amount, float rate, float fixed) {
    // The rate is a share on top of the amount, and the fixed part is not multiplied: 100 at a
    // rate of 0.5 with 5 fixed gives 155.
    return FloorToInt(fixed + (rate + 1) * static_cast<float>(amount));
}

int WithBonuses(const std::string& id, int amount) {
    using enum VipEftRewardType;
    vipEftAddition& vip = VipMgr::Instance().Addition();
    if (Tables::materials().Int(id, materialsType::materialType) == static_cast<int>(MaterialsType::money)) {
        const ActorPlayer& leader = *GameMgr::Instance().actorPlayer;
        const auto bonus = vip.GettAddBean(TongGuanJinBi);
        // The leader's and the VIP rates are added, not compounded: 0.5 and 0.25 make 175 out of
        // 100, where two steps would make 187.
        amount = Raised(amount, leader.getPropertyAddById(PropertyId::ExtraGold, true, true) + bonus.addRate,
                        leader.getPropertyAddById(PropertyId::ExtraGold, true, false) + bonus.addFixed);
    }
    if (id == ItemStatic::EvolveCell || id == ItemStatic::RelicFragments) {
        const auto bonus = vip.GettAddBean(id == ItemStatic::EvolveCell ? TongGuanXiBao : TongGuanShengWu);
        amount = Raised(amount, bonus.addRate, bonus.addFixed);
    }
    return amount;
}

void ReportTasks() {
    const auto level = Tables::level().GetByKey(FightInfo::LevelID());
    const GameMgr& game = GameMgr::Instance();
    TaskMgr& tasks = TaskMgr::Instance();
    tasks.triggerTask(TaskIdStaticStr::PassLevel,
                      {level.Text(levelType::levelType), std::to_string(level.Int(levelType::chapterId)),
                       std::to_string(level.Int(levelType::difficultyId)), 1});
    for (const auto& [id, skillLevel] : game.actorPlayer->skillAble->dicHasSkill) {
        tasks.triggerTask(TaskIdStaticStr::UseBd, {id, 1});
        // A skill that has reached this level is reported twice, once as used and once with its
        // level.
        if (skillLevel >= SkillCombat::xianLevel)
            tasks.triggerTask(TaskIdStaticStr::BdChange, {id, skillLevel});
    }
    // Each pair of kind and id is reported once with its total, not once for each kill.
    for (const auto& [kind, kills] : game.getKillMonsterDic()) {
        for (const auto& [id, count] : kills)
            tasks.triggerTask(TaskIdStaticStr::KillMonster, {id, kind, count});
    }
}

} // namespace

DropedItemManager::Items SettleFightRewards(bool isWin) {
    const float progress = isWin ? 1 : GameMgr::Instance().mgrResume.fMissionProgress;
    const float factor = isWin ? 1 : failCft;
    DropedItemManager::Items rewards;
    for (const auto& [id, collected] : DropedItemManager::Instance().getLevelPassDropItems()) {
        // The rounding down comes after the bonuses. A loss at half progress turns 100 into 0.8 *
        // 50 = 40, while a single item comes to 0.4, so to 0, and is left out.
        if (const int amount = FloorToInt(factor * (progress * static_cast<float>(WithBonuses(id, collected)))))
            rewards.Add(id, amount);
    }
    return rewards;
}

void ReportFightResult(bool isWin) {
    const auto level = Tables::level().GetByKey(FightInfo::LevelID());
    const GameMgrResume& counters = GameMgr::Instance().mgrResume;
    UserOpMgr::Instance().UpdateOp(isWin ? UserOpKey::GameWin : UserOpKey::GameLose);
    // The values must stand in the order of the names in the text, seven of each.
    OVKProManager::Instance().SendEvent(
        isWin ? "level_clear" : "level_fail",
        "level_id#1.level_chapter#2.level_time#1.level_team#2.level_progress#1.level_lotnum#1.level_realive#1",
        {level.Text(levelType::difficultyId), level.Text(levelType::chapterId), counters.fPlayTime,
         GameMgr::GetOVKTeamInfo(), counters.fMissionProgress, ActorMgr::Instance()->mgrResume.iCurLotNum,
         counters.iADRealiveCount + counters.iRealiveCount});
    ReportTasks();
    ServerData::Instance().UpLoadCurAccountData();
}

} // namespace kestrun
