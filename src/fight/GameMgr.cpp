/*
 * Runs a fight from its set-up to the change of scene. The set-up reads the level, builds the map,
 * the team and the waves, and then either restores a saved fight or starts a fresh one. During
 * play the events of the windows pause and resume the field, and mgrResume gathers the counters
 * that a save writes out. Two flags guard the end: bGameWin lets a win happen once, and isFighting
 * lets the field be cleared once. Leaving clears the field before the scene changes.
 */
#include "fight/GameMgr.h"

#include "engine/animation/Figure.h"
#include "engine/app/Failures.h"
#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Invocations.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Joystick.h"
#include "fight/FightInfo.h"
#include "fight/UpdateMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/actors/ActorPlayerFollow.h"
#include "fight/camera/CameraMgr.h"
#include "fight/hud/GameUI.h"
#include "fight/map/MapMgr.h"
#include "fight/pickups/DropedItemManager.h"
#include "fight/pickups/ExpMgr.h"
#include "fight/pickups/SpecialBox.h"
#include "fight/waves/ActorMgr.h"
#include "fight/waves/GenerateMonsterInfo.h"
#include "fight/windows/ChooseWeaponWindow.h"
#include "fight/windows/GameWinWindow.h"
#include "frame/ObjectPoolMgr.h"
#include "frame/SettingMgr.h"
#include "frame/audio/AudioMgr.h"
#include "frame/events/EMCommonEvent.h"
#include "frame/events/GlobalEvent.h"
#include "frame/save/SaveMgr.h"
#include "frame/startup/GameInit.h"
#include "frame/time/DelayCB.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/config/HeroConfigInfo.h"
#include "items/MaterialsMgr.h"
#include "levels/LevelTables.h"
#include "server/analytics/OVKProManager.h"
#include "shop/offers/UserOpMgr.h"
#include "shop/pass/PassPortMgr.h"
#include "skills/bullets/BulletMgr.h"
#include "skills/runners/SkillAble.h"
#include "tables/keys/commonCfg.h"
#include "tables/keys/materials.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/GameUIPopupQueue.h"

#include <algorithm>

namespace kestrun {

namespace {

constexpr int shelterMusicChannel = 1;
constexpr int talentStartLevel = 2;

// The win, in scaled seconds.
constexpr float winTimeScale = 0.3f;
constexpr float winPanTime = 0.5f;
// At a scale of 0.3 these 2 seconds last about 6.7 real ones.
constexpr float winSlowTime = 2;
constexpr float winRestTime = 0.5f;

/// What is made ahead, so that nothing has to be made during play.
constexpr std::pair<std::string_view, int> stock[] = {
    {SpecialBox::poolPath, 10}, {MapMgr::cratePath, 10}, {ExpMgr::gemPath, 2000}};

/// The `frequency` of the level's last boss batch.
int BossesToKill(const std::string& levelId) {
    // Each boss row overwrites the count instead of adding to it, so rows of 1 and then 2 give 2.
    // A level without such rows gives 0.
    int count = 0;
    for (const auto& lot : Tables::lotNum().RowsOfLevel(levelId)) {
        if (lot.Int(lotNumType::lotNum) >= GenerateMonsterInfo::bossLot)
            count = lot.Int(lotNumType::frequency);
    }
    return count;
}

// Detaches the node and puts it at the origin, whatever parent and place it had in the pool.
Node& TakeFromPool(std::string_view path) {
    Node& node = ObjectPoolMgr::Instance().GetObject(path);
    node.SetParent({});
    node.SetPosition({});
    return node;
}

} // namespace

REGISTER_CLASS(GameMgr);

std::string GameMgr::GetOVKTeamInfo() {
    std::string team;
    for (const TeamHeroInfo& seat : BattleTeamMgr::Instance().getCurUseTeamList()) {
        const SharedHero hero = HeroDataMgr::Instance().getHeroInfo(seat.id);
        // A hero X of level 12, quality 3, star 2 and bdLevel 5 reads "Xlv12_q3_s2_bdlv5". The
        // next hero follows without a separator.
        team += fmt::format("{}lv{}_q{}_s{}_bdlv{}", hero->Config().HeroNameString(), hero->level, hero->quality,
                            hero->star, hero->bdLevel);
    }
    return team;
}

void GameMgr::Bind(Binder& layout) {
    layout.Field("../etcJoystick", etcJoystick);
    layout.Field("traMask", traMask);
}

void GameMgr::WhenCreated() {
    InstanceSlot<GameMgr>() = this;
    // LeaveFor removes these two handlers again, so a handler added here needs its counterpart
    // there.
    GlobalEvent::AddEvent(EMCommonEvent::UIEmpty, {this, &GameMgr::ResumeGame});
    GlobalEvent::AddEvent(EMCommonEvent::UIShow, {this, &GameMgr::PauseGame});
}

void GameMgr::SetUpFight() {
    const std::string& levelId = FightInfo::LevelID();
    const auto level = Tables::level().GetByKey(levelId);
    const bool resumes = SaveMgr::GetBool(ResumeKey::canResume);
    isFighting = true;
    fCollectDistance = Tables::commonCfg().Float(commonCfgKey::A1, commonCfgType::CollectDistan);
    iTargetExpCount = level.Int(levelType::progress);
    // The counters must be back before LoadPlayer, which already sizes the circle of light by the
    // saved progress.
    if (resumes)
        mgrResume = SaveMgr::GetObj<GameMgrResume>(ResumeKey::counters);
    AudioMgr::PauseMusic2D(shelterMusicChannel, true);
    AudioMgr::PlayMusic2D(AudioKey::FightBGM);

    // Has to precede LoadPlayer too, which looks up the darkness rule.
    dicEnvSkill = EnvSkill::Parse(level.Text(levelType::lvSkill));
    objMap = TakeFromPool(MapMgr::poolPath);
    LoadPlayer();
    MapMgr::Instance().generateExp();
    // Needs the leader from LoadPlayer, as the handlers are bound to it.
    BindJoystick();
    ActorMgr::Instance()->InitGenerateMonster(levelId);
    iTargetNum = BossesToKill(levelId);
    GameUI::Instance().Init();

    if (resumes)
        RestorationGame();
    else
        StartFreshFight();
    // A save is used up by the fight that starts from it. SaveGame sets the flag again while the
    // fight can still go on.
    SaveMgr::SetBool(ResumeKey::canResume, false);
    Invocations::InvokeRepeating(GameUIPopupQueue::fDelay, GameUIPopupQueue::fDelay,
                                 {this, &GameMgr::UpdatePopupQueue});
    PerLoad();
}

void GameMgr::LoadPlayer() {
    std::vector<TeamHeroInfo> seats = BattleTeamMgr::Instance().getCurUseTeamList();
    // The seat with the lowest index leads and the others follow in that order. An empty team
    // makes the at(0) below throw.
    std::ranges::sort(seats, {}, &TeamHeroInfo::index);
    const auto configOf = [](const TeamHeroInfo& seat) -> const HeroConfigInfo& {
        return HeroDataMgr::Instance().getHeroInfo(seat.id)->Config();
    };

    traPlayer = TakeFromPool(configOf(seats.at(0)).imgUrl);
    actorPlayer = traPlayer->Get<ActorPlayer>();
    actorPlayer->Init({.monsterType = EMMonsterType::player, .strCardID = seats[0].id});
    CameraMgr::Instance().virtualCamera->Follow(traPlayer);
    if (FindEnvSkill(EnvSkill::darkness)) {
        // As a child of the leader the mask moves along with it.
        traMask->SetParent(traPlayer);
        traMask->SetActive(true);
        UpdateSceneSkill();
    }

    for (std::size_t i = 1; i < seats.size(); ++i) {
        auto& follower = TakeFromPool(configOf(seats[i]).imgUrl2).Get<ActorPlayerFollow>();
        follower.Init({.monsterType = EMMonsterType::playerFollow, .strCardID = seats[i].id});
        actorPlayer->AddFollower(follower);
    }
    // Comes after the loop, when the whole team has been attached.
    actorPlayer->ShareTeamStats();
}

void GameMgr::BindJoystick() {
    ApplyJoystickSetting();
    // The handler for moves keeps this bare pointer, so the stick's events must be emptied when
    // the leader goes, as ClearField does.
    ActorPlayer* leader = actorPlayer.Get();
    etcJoystick->moveStarted.Add(leader, &ActorPlayer::OnDragBegain);
    etcJoystick->moveEnded.Add(leader, &ActorPlayer::OnDragEnd);
    // While a popup waits the stick is still in hand, and its moves would pile up into a jump.
    etcJoystick->moved.Add(leader, [leader](Vec2 direction) {
        if (!UpdateMgr::bIsPause())
            leader->OnMove(direction);
    });
}

void GameMgr::StartFreshFight() {
    const auto level = Tables::level().GetByKey(FightInfo::LevelID());
    // The exchange reads the flag and clears it, so it waives the cost for one fresh fight and the
    // next one pays again.
    if (!std::exchange(GameInit::Instance().bDontDelLeft, false))
        MaterialsMgr::DelNum(materialsKey::matLife, level.Int(levelType::needSta));
    // With talent cards the fight opens at level 2 with a choice at once. The choice that comes
    // with the pass waits in the popup queue instead.
    if (ChooseWeaponWindow::TalentCardCount() > 0) {
        GameUI::Instance().initiLevel(talentStartLevel);
        UIManager::OpenUIWindow<ChooseWeaponWindow>({true});
    }
    if (PassPortMgr::Instance().isBoughgt)
        GameUIPopupQueue::Instance().AddQueue<ChooseWeaponWindow>();

    const std::string team = GetOVKTeamInfo();
    OVKProManager& analytics = OVKProManager::Instance();
    analytics.SendEvent("level_enter", "level_id#1.level_chapter#2.level_team#2",
                        {level.Text(levelType::difficultyId), level.Text(levelType::chapterId), team});
    analytics.SetUserProperty(OVK_User_Property::level_team, team, OVK_User_PropertySetType::Set);
}

// The skills come first, as some of them raise the maximum that the hit points are held to.
void GameMgr::RestorationGame() {
    actorPlayer->skillAble->LoadRestoration();
    actorPlayer->SetHp(mgrResume.fPlayerHitPoint);
}

void GameMgr::PerLoad() {
    for (const auto& [path, count] : stock)
        ObjectPoolMgr::Instance().Warm(path, count);

    // Rasterising a new kind of monster in the middle of the fight would drop frames.
    std::vector<Picture> pictures;
    // Looks through what hangs under the pool's node, so it must follow the warming above, and
    // SetUpFight calls it after the team and the waves are prepared.
    for (const Ref<Figure> figure : ObjectPoolMgr::Instance().GetNode().AllInChildren<Figure>())
        std::ranges::copy(figure->Pictures(), std::back_inserter(pictures));
    Use<Renderer>().Preload(pictures);
}

void GameMgr::UpdatePopupQueue() {
    // A repeated call that still arrives after LeaveFor finds the flag down and leaves the emptied
    // queue alone.
    if (isFighting)
        GameUIPopupQueue::Instance().Update(bGameWin);
}

void GameMgr::EachFrame() {
    if (!UpdateMgr::bIsPause())
        mgrResume.fPlayTime += Time::Delta();
}

void GameMgr::PauseGame() {
    // Comes before the pause, so that the leader is told of the drag's end while the field still
    // runs.
    SetJoystickVisable(false);
    UpdateMgr::SetPause(true);
    ActorMgr::Instance()->Pause();
    // A window may open when there is no leader, as after ClearField.
    if (actorPlayer)
        actorPlayer->OnPause();
}

void GameMgr::ResumeGame() {
    SetJoystickVisable(true);
    UpdateMgr::SetPause(false);
    ActorMgr::Instance()->Resume();
    if (!actorPlayer)
        return;
    actorPlayer->OnResume();
    actorPlayer->bWuDi = true;
    // Without this, the timer of an earlier return would cut the new span short. If the span were
    // 3 seconds and a second return came after 2, the protection would end at 3 instead of 5. When
    // the timer runs out it copies bGameWin, so a leader who has won meanwhile stays invulnerable.
    DelayCB::DestroyTimer(timerEventWuDi);
    timerEventWuDi = DelayCB::DelayCallBack(Tables::commonCfg().Float(commonCfgKey::A1, commonCfgType::invincible),
                                            {actorPlayer, [this] { actorPlayer->bWuDi = bGameWin; }});
}

void GameMgr::AddKillCount() {
    ++mgrResume.iKillCount;
    GameUI::Instance().SetKillCount();
}

const EnvSkill* GameMgr::FindEnvSkill(std::string_view name) const {
    // The map's transparent comparison takes the view as it is, without building a string. The
    // pointer handed out points into dicEnvSkill and holds until that map is replaced.
    const auto found = dicEnvSkill.find(name);
    return found == dicEnvSkill.end() ? nullptr : &found->second;
}

void GameMgr::UpdateSceneSkill() {
    // For "603,1.5,1" the scale is 1.5 at the start, 1.25 at half progress and 1 at the end. A
    // value that is missing or no number makes at() throw.
    if (const EnvSkill* darkness = FindEnvSkill(EnvSkill::darkness))
        traMask->SetScale(Lerp(darkness->dicFValue.at(1), darkness->dicFValue.at(2), mgrResume.fMissionProgress));
}

void GameMgr::GameWin(Ref<Node> target) {
    Log::Info("GameMgr:: 游戏胜利");
    // The last boss may fall just after the leader, or to a late shot after a give-up: a fight has one result.
    if (UIManager::GetUI("GameFailedWindow") || std::exchange(bGameWin, true))
        return;
    Time::SetScale(winTimeScale);
    // Set after bGameWin, so a timer still running from ResumeGame keeps the protection instead of
    // ending it.
    actorPlayer->bWuDi = true;
    CameraMgr::Instance().PanTo(target->WorldPosition(), winPanTime);
    StartRoutine(ShowWin());
}

Routine GameMgr::ShowWin() {
    co_await Wait::Seconds(winSlowTime);
    // The first wait passes in slow motion. Normal speed returns before the second, so the pause
    // and the result window after it are not slowed.
    Time::SetScale(1);
    co_await Wait::Seconds(winRestTime);
    UIManager::OpenUIWindow<GameWinWindow>();
}

void GameMgr::EndFight() {
    LeaveFor(GameInit::strMainScene);
}

void GameMgr::ReStart() {
    LeaveFor(GameInit::strGameScene);
}

void GameMgr::LeaveFor(std::string_view scene) {
    // The first call takes the flag down and goes on. A further one, from either EndFight or
    // ReStart, returns here and cannot clear the field twice.
    if (!std::exchange(isFighting, false))
        return;
    UserOpMgr::Instance().UpdateOp(iWatchADCount > 0 ? UserOpKey::GameVedio : UserOpKey::GameNoVedio);
    Guarded([this] { ClearField(); });
    // Both go before the windows are closed, so that an event raised by the closing cannot pause
    // or resume a field that is already gone.
    GlobalEvent::RemoveEvent(EMCommonEvent::UIEmpty, {this, &GameMgr::ResumeGame});
    GlobalEvent::RemoveEvent(EMCommonEvent::UIShow, {this, &GameMgr::PauseGame});
    UIManager::CloseAllUI();
    SaveMgr::SetBool(ResumeKey::canResume, false);
    GameUIPopupQueue::Instance().Clear();
    StopAllRoutines();
    // Before the change of scene, whose curtain is drawn by tweens too.
    Tweens::KillAll();
    GameInit::Instance().ChangeScene(scene);
}

void GameMgr::ClearField() {
    // Holds the field while it is taken apart. The last line lifts the pause again, so that it
    // does not carry over into the next scene.
    UpdateMgr::SetPause(true);
    // A destroyed node lasts until the frame's end, in which its weapons must not start anything new.
    traPlayer->SetActive(false);
    for (const Ref<ActorPlayerFollow> follower : actorPlayer->vecActorPlayerFollows)
        follower->SetActive(false);
    // The leader's own cleanup needs the node, so it precedes the Destroy below.
    actorPlayer->Clear();
    killMonsterDic.Clear();
    traPlayer->Destroy();
    // From here on PauseGame and ResumeGame pass over the leader, and a late SaveGame finds
    // nothing to continue.
    actorPlayer = nullptr;
    etcJoystick->moveStarted.Clear();
    etcJoystick->moved.Clear();
    etcJoystick->moveEnded.Clear();
    BulletMgr::Instance()->Clear();
    ActorMgr::Instance()->Reset();
    // The member is emptied before the map is destroyed, so it does not go on naming a dead node.
    std::exchange(objMap, nullptr)->Destroy();
    // A timer left running could call back into the fight, as the one for the invulnerability does
    // with the leader.
    DelayCB::DestroyAllTimer();
    ObjectPoolMgr::Instance().ClearAll();
    DropedItemManager::Instance().GameInit();
    UpdateMgr::SetPause(false);
}

void GameMgr::WhenAppPaused(bool paused) {
    if (paused)
        SaveGame();
}

void GameMgr::SaveGame() {
    // The test for a leader comes first and shields the others from a null one. After a death, a
    // win or a departure just the flag is written, as false, and the older data under the other
    // keys stays but no longer counts.
    const bool canContinue = actorPlayer && !actorPlayer->bDeath && actorPlayer->Hp() > 0 && !bGameWin;
    if (canContinue) {
        actorPlayer->SaveRestoration();
        // Copied into the counters before they are stored, since RestorationGame takes the hit
        // points from there.
        mgrResume.fPlayerHitPoint = actorPlayer->Hp();
        SaveMgr::SetString(ResumeKey::levelId, FightInfo::LevelID());
        SaveMgr::SetObj(ResumeKey::counters, mgrResume);
        SaveMgr::SetObj(ResumeKey::waves, ActorMgr::Instance()->mgrResume);
    }
    SaveMgr::SetBool(ResumeKey::canResume, canContinue);
}

void GameMgr::SetJoystickVisable(bool visible) {
    etcJoystick->SetActive(visible);
    if (!visible)
        etcJoystick->moveEnded();
    Log::Info("GameManager::SetJoystickVisable {}", visible ? "True" : "False");
}

void GameMgr::ApplyJoystickSetting() {
    etcJoystick->SetVisible(SettingMgr::Instance().isJoystickOpen());
}

Joystick& GameMgr::GetJoystick() const {
    return *etcJoystick;
}

Vec2 GameMgr::GetJoystickAxis() const {
    return etcJoystick->Direction();
}

float GameMgr::GetJoystickAngle() const {
    const Vec2 axis = GetJoystickAxis();
    // Mirroring x moves the zero from the right to the left: a stick pushed left gives 0, up 90
    // and right 180 degrees.
    return Vec2{-axis.x, axis.y}.Angle();
}

float GameMgr::GetJoystickThumbPercent() const {
    // The plain length, not multiplied by 100: an axis of (0.3, 0.4) gives 0.5.
    return GetJoystickAxis().Length();
}

} // namespace kestrun
