/*
 * Brings the game from launch to a running scene and keeps its managers in step with the save.
 * `Start` makes the persistent instance and opens the loading screen; `InitMobile` and `InitNow`
 * load the tables and lead to `OnTablesLoaded`, which sets up the managers and then the display.
 * `RefreshMgr` repeats the manager part for a replaced save without loading the tables again. Both
 * paths end in `InitDefaultMaterial`, where a stored flag decides whether the starting stock is
 * handed out. `ChangeScene` handles the later moves between scenes.
 */
#include "frame/startup/GameInit.h"

#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UserInterface.h"
#include "fight/FightInfo.h"
#include "fight/UpdateMgr.h"
#include "fight/actors/MonsterSnap.h"
#include "frame/LanguageMgr.h"
#include "frame/SettingMgr.h"
#include "frame/audio/AudioMgr.h"
#include "frame/common/Common.h"
#include "frame/profile/PlayerInfoMgr.h"
#include "frame/save/SaveMgr.h"
#include "frame/startup/ChangeSceneWindow.h"
#include "frame/time/CountDownTimerManager.h"
#include "frame/time/DelayCB.h"
#include "frame/time/GameTimeMgr.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "heroes/recruit/DrawCardMgr.h"
#include "heroes/recruit/RecruitMgr.h"
#include "heroes/talents/GeniusMgr.h"
#include "items/ItemManager.h"
#include "items/MainMaterialsPanel.h"
#include "items/RewardMgr.h"
#include "progression/missions/SuddenTaskMgr.h"
#include "progression/patrol/PatrolMgr.h"
#include "progression/reddots/RedDotMgr.h"
#include "progression/tasks/TaskMgr.h"
#include "shop/goods/GoodsMgr.h"
#include "shop/offers/FirstChargeMgr.h"
#include "shop/offers/UserOpMgr.h"
#include "shop/pass/PassPortMgr.h"
#include "shop/videos/ADMgr.h"
#include "shop/videos/AdDataMgr.h"
#include "shop/vip/VipMgr.h"
#include "skills/SkillTable.h"
#include "skills/buffs/SkillPoolFun.h"
#include "skills/pieces/BdManagerMgr.h"
#include "skills/pieces/BdUnlockMgr.h"
#include "tables/MaterialsType.h"
#include "tables/TableMgr.h"
#include "tables/keys/initialCfg.h"
#include "tables/keys/levelCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/PopupUIQueue.h"

namespace kestrun {
namespace {

constexpr std::string_view firstStartKey = "FirstStart";
constexpr std::string_view frameRateKey = "FrameRate";
constexpr std::string_view qualityLevelKey = "QualityLevel";

// A frame rate and quality level that are applied together, so that one is not changed without the
// other.
struct Display {
    int frameRate;
    int qualityLevel;

    void Apply() const {
        Time::SetTargetFrameRate(frameRate);
        Time::SetQualityLevel(qualityLevel);
    }
};

constexpr Display fineDisplay{60, 2};
constexpr Display thriftyDisplay{30, 1};

} // namespace

void GameInit::InitGame() {
    Node& node = Node::Create("GameInit");
    node.persistent = true;
    // The slot must be filled before the next line, because `Instance` dereferences it.
    InstanceSlot<GameInit>() = node.Add<GameInit>();
    Instance().isOpen = true;
    Use<Log>().enabled = false;
    // The loading screen already speaks the player's language.
    LanguageMgr::Instance();
    Use<UserInterface>().buttonClicked.Add(Instance(), [] { AudioMgr::PlaySFX2D(AudioKey::BT); });
}

void GameInit::Start() {
    InitGame();
    Use<Scene>().Load(std::string(strLoading));
}

// Sorts the stored values by their actual type. A group is created with its first entry, so a
// store without floats gives a result with no "float" group at all.
GameInit::PreferenceTexts GameInit::GetSharedPreferencesDics() {
    PreferenceTexts texts;
    for (const auto& [key, value] : Use<Prefs>().All()) {
        if (const int* integer = std::get_if<int>(&value))
            texts["int"][key] = std::to_string(*integer);
        else if (const float* number = std::get_if<float>(&value))
            texts["float"][key] = Json(*number).Text();
        else
            texts["string"][key] = std::get<std::string>(value);
    }
    return texts;
}

void GameInit::EachFrame() {
    DelayCB::Update();
}

void GameInit::WhenAppQuits() {
    SaveMgr::FocusSave();
}

void GameInit::InitMobile() {
    // Taken before the load begins, since `OnTablesLoaded` subtracts it to log the duration.
    loadStartTime = Common::GetTimeStampNowL();
    TableMgr::Instance().LoadBaseConfig({this, &GameInit::OnTablesLoaded}, true);
}

void GameInit::InitNow() {
    loadStartTime = Common::GetTimeStampNowL();
    TableMgr::LoadNow();
    OnTablesLoaded();
}

void GameInit::OnTablesLoaded() {
    Log::Info("the tables took {} s to load", Common::GetTimeStampNowL() - loadStartTime);
    // The flag and the managers are handled in one call, so a routine that polls `bLoaded` between
    // frames, as `Loading::EnterGame` does, goes on with the managers already set up.
    bLoaded = true;
    InitMgr();
}

// The order matters: a manager may read those above it.
void GameInit::InitMgr() {
    AudioMgr::Instance().Init1();
    ItemManager::Instance().Init();
    PlayerInfoMgr::Instance().init();
    SkillTable::Instance();
    Use<SkillPoolFun>();
    ADMgr::Instance();
    SettingMgr::Instance().init();
    GeniusMgr::Instance().initGeniusConfig();
    HeroDataMgr::Instance().Init();
    DrawCardMgr::Instance().init();
    BdUnlockMgr::Instance().Init();
    VipMgr::InitMgr();
    BdManagerMgr::Instance().Init();
    MonsterSnap::Instance();
    GoodsMgr::InitMgr();
    RecruitMgr::InitMgr();
    AdDataMgr::InitMgr();
    SuddenTaskMgr::InitMgr();
    RedDotMgr::Instance().Init();
    UserOpMgr::InitMgr();
    // Read from the tables, so it is valid only after they have loaded; until then the member
    // keeps its initial 1.
    iMaxChapter = Tables::levelCfg().Int(levelCfgKey::L01, levelCfgType::chapterNum);
    InitSetting();
}

void GameInit::RefreshMgr() {
    GameTimeMgr::Instance().SetHeld(false);
    PlayerInfoMgr::Instance().init();
    ItemManager::Instance().Init();
    AdDataMgr::Instance().Init();
    VipMgr::Instance().Init();
    GoodsMgr::Instance().Init();
    RecruitMgr::Instance().Init();
    CountDownTimerManager::Instance().Init();
    SuddenTaskMgr::Instance().Init();
    UserOpMgr::Instance().Init();
    UserOpMgr::Instance().ClearUserCollectionData();
    HeroDataMgr::Instance().Init();
    TaskMgr::Instance().Init();
    FirstChargeMgr::Instance().Init();
    PassPortMgr::Instance().Init();
    PatrolMgr::Instance().Init();
    BdUnlockMgr::Instance().Init();
    BdManagerMgr::Instance().Init();
    BattleTeamMgr::Instance().Init();
    DrawCardMgr::Instance().init();
    // Never saved, but chosen or earned by the account before.
    FightInfo::Instance().strFightLevelID = FightInfo::firstLevel;
    PopupUIQueue::Instance().Clear();
    // Comes last because it grants items and heroes through managers that must first have read the
    // new save. A save without the first-start flag gets the starting stock here, just as a new
    // player does.
    InitDefaultMaterial();
}

void GameInit::InitSetting() {
    // With nothing stored, this applies 30 frames per second and quality level 1. The two keys are
    // read separately, so a missing one falls back without affecting the other.
    Display{SaveMgr::GetInt(frameRateKey, thriftyDisplay.frameRate),
            SaveMgr::GetInt(qualityLevelKey, thriftyDisplay.qualityLevel)}
        .Apply();
    InitDefaultMaterial();
}

void GameInit::InitDefaultMaterial() {
    // A missing flag counts as true, so an empty store is treated as a first start.
    if (!SaveMgr::GetBool(firstStartKey, true))
        return;
    // Runs on across all rows and counts heroes only. A hero entry with count 2, then a material,
    // then a hero entry with count 1 uses seats 0, 1 and 2.
    int seat = 0;
    for (const auto& row : Tables::initialCfg().Rows()) {
        for (const auto& entry : row.Entries(initialCfgType::initialValue)) {
            // An entry holds the id, the material type and the count, in that order; `at` throws
            // if one of them is missing.
            const std::string& id = entry.at(0);
            const int count = ParseInt(entry.at(2));
            // Anything but a hero is granted as one reward with its full count, while heroes are
            // added one by one below, each copy with its own seat.
            if (ParseMaterialsType(entry.at(1)) != MaterialsType::role) {
                RewardMgr::ObtainReward({id, count}, ItemPlayType::Default);
                continue;
            }
            const int quality = ParseInt(HeroConfigInfoMgr::Instance().getQualityByHeroId(id));
            for (int copy = 0; copy < count; ++copy)
                HeroDataMgr::Instance().addHero(id, quality, 1, 1, true, true, seat++);
        }
    }
    // Written after the loops, so the flag is cleared only once the whole table has been handed
    // out.
    SaveMgr::SetBool(firstStartKey, false);
}

void GameInit::SetDisplay(bool isFine) {
    const Display display = isFine ? fineDisplay : thriftyDisplay;
    display.Apply();
    // Stored as well as applied, so that `InitSetting` restores the same pair at the next start.
    SaveMgr::SetInt(frameRateKey, display.frameRate);
    SaveMgr::SetInt(qualityLevelKey, display.qualityLevel);
}

void GameInit::ChangeScene(std::string_view name) {
    // Pause and time scale are not tied to a scene, so values left by the old one would carry over
    // into the new one.
    UpdateMgr::SetPause(false);
    Time::SetScale(1);
    // In a window's hands the bar would outlive its scene.
    MainMaterialsPanel::GiveBack();

    // Scenes other than the game scene get 60 frames per second whatever the setting says. The
    // game scene gets them only at quality 1, and otherwise runs at 30.
    SetDisplay(name != strGameScene || SettingMgr::Instance().Quality() == 1);

    // `std::exchange` stores the new name and returns the old one, so the test is on the scene
    // being left, while both branches already use the new name. As the member starts as "Loading",
    // the first change takes the direct path.
    if (std::exchange(strCurScene, name) == strLoading)
        Use<Scene>().Load(strCurScene);
    else
        StartRoutine(ChangeBehindCurtain(strCurScene));
}

// `name` is taken by value so that the coroutine owns its text: a reference to `strCurScene` would
// follow any later change of scene.
Routine GameInit::ChangeBehindCurtain(std::string name) {
    UIManager::OpenUIWindow<ChangeSceneWindow>();
    Use<Scene>().LoadAsync(std::move(name));
    // The curtain opens before the load and closes after it, with one check per frame in between.
    // The routine belongs to this persistent component, so it outlives the scene being replaced.
    while (Use<Scene>().IsLoading())
        co_await Wait::Frame();
    UIManager::CloseUIWindow<ChangeSceneWindow>();
}

} // namespace kestrun
