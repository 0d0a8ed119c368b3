#include "dev/bench/StagedFight.h"

#include "dev/drive/FightPlayer.h"
#include "engine/app/Time.h"
#include "engine/scene/Scene.h"
#include "fight/FightInfo.h"
#include "fight/GameMgr.h"
#include "fight/UpdateMgr.h"
#include "fight/actors/ActorEnemy.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/pickups/ExpMgr.h"
#include "fight/waves/ActorMgr.h"
#include "fight/waves/GenerateMonsterInfo.h"
#include "frame/startup/GameInit.h"
#include "items/RewardMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/GameUIPopupQueue.h"

#include <numbers>

namespace kestrun {
namespace {

/// An endless map without rules of its own.
constexpr const char* levelId = "L01001001";
constexpr int evolvedLevel = 5;
/// The leader carries as many weapons as a fight allows: its own, and these.
constexpr const char* extraWeapons[] = {"bd01006", "bd01008", "bd01010", "bd01012"};
/// A monster's hit points, in attacks of the team. Frailer ones would die before the crowd has closed in.
constexpr float toughness = 30;
/// Of the spiral on which monsters arrive: the area that each has, and the turn from one to the next.
constexpr float areaPerMonster = 0.36f;
constexpr float goldenAngle = 137.508f;
constexpr float sceneSeconds = 10;

ActorPlayer& Leader() {
    return *GameMgr::Instance().actorPlayer;
}

/// The point of that number on a spiral that fills the ground evenly, outwards from the leader.
Vec2 OnSpiral(int ring, int turn) {
    const float radius = std::sqrt(static_cast<float>(ring) * areaPerMonster / std::numbers::pi_v<float>);
    return Leader().Position() + Vec2::FromAngle(goldenAngle * static_cast<float>(turn)) * radius;
}

void AwaitScene(const std::function<bool()>& hasStarted) {
    if (!Driver().WaitUntil([&] { return hasStarted() && !UIManager::UIShowing("ChangeSceneWindow"); }, sceneSeconds))
        throw std::runtime_error("the scene did not change");
}

} // namespace

void StagedFight::SeatHeroes() {
    SeatTeam({"hero001", "hero002", "hero003", "hero004", "hero005"});
}

StagedFight::StagedFight(int monsters) : monsters(monsters) {
    RewardMgr::ObtainRewards("matLife,5", ItemPlayType::Default);
    FightInfo::Instance().strFightLevelID = levelId;
    UIManager::CloseAllUI();
    GameInit::Instance().ChangeScene(GameInit::strGameScene);
    AwaitScene(GameMgr::bGameRunning);
    UIManager::CloseAllUI();
    ArmHeroes();
    KeepFirstWave();
    for (; ActorMgr::Instance()->AliveCount() < monsters; ++arrivals)
        Spawn(OnSpiral(arrivals, arrivals));
}

void StagedFight::ArmHeroes() const {
    Leader().addProperty("bench", "p203,0,0,0,100000000");
    Leader().AddSkill(Leader().baseProperty.initialBd, evolvedLevel);
    for (const char* weapon : extraWeapons)
        Leader().AddSkill(weapon, evolvedLevel);
}

// The spawner goes on ticking and culling, but has no boss to send and no room for monsters of its own.
void StagedFight::KeepFirstWave() {
    ActorMgr& actors = *ActorMgr::Instance();
    const int lot = actors.mgrResume.iCurLotNum;
    OrderedMap<int, GenerateMonsterInfo> batches;
    const GenerateMonsterInfo& wave = batches[lot] = GenerateMonsterInfo::ReadLevel(levelId).At(lot);
    monster = {.strMapID = levelId, .strMonsterID = wave.vecMonsterID.at(0), .iDropPercent = 100, .iLotNum = lot};
    actors.SetBatches(levelId, std::move(batches));
    actors.iMaxMonster = 0;
}

void StagedFight::Tick() {
    Reinforce();
    App::Current().Step(Time::fixedStep);
    GameUIPopupQueue::Instance().Clear();
    if (UpdateMgr::bIsPause())
        UIManager::CloseAllUI();
}

// A place that is taken is refused, so each miss tries a little further out.
void StagedFight::Reinforce() {
    for (int ring = monsters; ActorMgr::Instance()->AliveCount() < monsters; ++ring)
        Spawn(OnSpiral(ring, arrivals++));
}

void StagedFight::Spawn(Vec2 point) const {
    if (const Ref<ActorEnemy> spawned = ActorMgr::Instance()->CreateMonster(monster, point)) {
        spawned->baseProperty.lMaxHP = Leader().propertyResult.lAtk * toughness;
        spawned->ApplyBaseProperty();
    }
}

void StagedFight::StrewGems(int count) const {
    constexpr int firstRing = 100;
    for (int gem = 0; gem < count; ++gem)
        ExpMgr::Instance().GenarateExp(OnSpiral(firstRing + gem / 2, gem), "1");
}

void StagedFight::Leave() const {
    GameMgr::Instance().EndFight();
    AwaitScene([] { return Use<Scene>().Name() == GameInit::strMainScene; });
}

} // namespace kestrun
