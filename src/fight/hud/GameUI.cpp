/*
 * Paints the fight's counters, which live in GameMgr's resume record, onto texts and bars. The
 * clock polls its counter each frame, while the other parts repaint when their method is called.
 * Experience is also added here: a full bar raises the level and queues the weapon choice. The
 * experience table is read on creation, because painting the bar needs it.
 */
#include "fight/hud/GameUI.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/windows/ChooseWeaponWindow.h"
#include "fight/windows/PauseWindow.h"
#include "frame/common/Common.h"
#include "skills/SkillTable.h"
#include "tables/keys/powerLv.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/GameUIPopupQueue.h"

namespace kestrun {

namespace {

GameMgrResume& Counters() {
    return GameMgr::Instance().mgrResume;
}

} // namespace

REGISTER_CLASS(GameUI);

void GameUI::Bind(Binder& layout) {
    layout.Field("txtLevel", txtLevel);
    layout.Field("expBar/fill", imgLevelProgress);
    layout.Field("txtPlayerTime", txtPlayerTime);
    layout.Field("txtKillCount", txtKillCount);
    layout.Field("progressBar/fill", imgGameProgress);
    layout.Field("progressBar/barText", txtGameProgress);
    layout.Field("levelBadge", levelBadge);
    // Both sides call their slots skillIcon, so each gets a binder of its own container to keep
    // them apart.
    Binder(layout.Require("traLeftSkill"), nullptr).Fields("skillIcon", leftSkills);
    Binder(layout.Require("traRightSkill"), nullptr).Fields("skillIcon", rightSkills);
    layout.Click("pause", this, &GameUI::OnSettingClickCB);
}

void GameUI::WhenCreated() {
    InstanceSlot<GameUI>() = this;
    const auto levels = Tables::powerLv();
    for (int level = 1; level <= levels.Count(); ++level)
        expNeeded.push_back(levels.Float(fmt::format("LV{}", level), powerLvType::powerNum));
}

void GameUI::Init() {
    UpdatePlayerExp(0);
    UpdateLevelPro();
    SetKillCount();
}

// Keeps the experience gathered so far, so the repaint measures it against the new level's need.
void GameUI::initiLevel(int level) {
    Counters().iPlayerLevel = level;
    UpdatePlayerExp(0);
    UpdateLevelPro();
}

void GameUI::EachFrame() {
    const int seconds = static_cast<int>(Counters().fPlayTime);
    // Rewrites the text only when the whole second changes; the initial -1 makes the first frame
    // write too.
    if (std::exchange(shownSeconds, seconds) != seconds)
        txtPlayerTime->SetText(Common::GetTimemmssFormatBySecond(seconds));
}

void GameUI::UpdatePlayerExp(int exp) {
    GameMgrResume& counters = Counters();
    // Past the last row of the table experience no longer counts, though the level is still shown.
    if (counters.iPlayerLevel <= std::ssize(expNeeded)) {
        const ActorPlayer& leader = *GameMgr::Instance().actorPlayer;
        const float rate = leader.getPropertyAddById(PropertyId::ExtraExp, true, true);
        const float fixed = leader.getPropertyAddById(PropertyId::ExtraExp, true, false);
        const auto gained = static_cast<float>(exp);
        // A rate of 0.5 and a fixed bonus of 2 turn 10 into 5 + 10 + 2 = 17; a fraction is cut
        // off.
        counters.iPlayerExp += static_cast<int>(gained * rate + gained + fixed);

        const float fill = static_cast<float>(counters.iPlayerExp) / expNeeded.at(counters.iPlayerLevel - 1);
        imgLevelProgress->SetFillAmount(fill);
        if (fill >= 1) {
            counters.iCollectExpCount = 0;
            counters.iPlayerExp = 0;
            ++counters.iPlayerLevel;
            levelBadge->Play("rise");
            GameUIPopupQueue::Instance().AddQueue<ChooseWeaponWindow>();
        }
    }
    txtLevel->SetText(std::to_string(counters.iPlayerLevel));
}

void GameUI::UpdateLevelPro() {
    float& progress = Counters().fMissionProgress;
    progress = std::min(progress, 1.f);
    imgGameProgress->SetFillAmount(progress);
    // Rounding alone would show 100% from 0.995 on, so anything short of 1 stops at 99.
    txtGameProgress->SetText(fmt::format("{}%", progress < 1 ? std::min(RoundToInt(progress * 100), 99) : 100));
    GameMgr::Instance().UpdateSceneSkill();
}

void GameUI::SetKillCount() {
    txtKillCount->SetText(std::to_string(Counters().iKillCount));
}

// A weapon here is a skill that is not in dicBuffIn. Once the left slots are full, further weapons
// go to the right as well, and what finds no slot there is not shown.
void GameUI::AddSkill(const OrderedMap<std::string, int>& skills) {
    const SkillTable& table = SkillTable::Instance();
    auto left = leftSkills.begin();
    auto right = rightSkills.rbegin();
    const auto show = [](Image& slot, const std::string& icon) {
        slot.SetPicture(icon);
        slot.GetWidget().alpha = 1;
    };
    for (const auto& [id, level] : skills) {
        const std::string& icon = table.dicAllSkillIn.At(id, level).imgUrl;
        if (!table.dicBuffIn.Contains(id) && left != leftSkills.end())
            show(**left++, icon);
        else if (right != rightSkills.rend())
            show(**right++, icon);
    }
}

void GameUI::OnSettingClickCB() {
    if (GameMgr::bGameRunning())
        UIManager::OpenUIWindow<PauseWindow>();
}

} // namespace kestrun
