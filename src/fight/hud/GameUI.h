#pragma once

#include "engine/base/OrderedMap.h"
#include "frame/Singleton.h"

#include <string>
#include <vector>

namespace kestrun {

class Animator;
class Image;
class Text;

/// The fight's head-up display: level and experience, progress, kills, time and the leader's skills. It shows the
/// counters of `GameMgr`, and turns a full experience bar into a level-up choice.
class GameUI final : public Component {
public:
    static GameUI& Instance() { return *InstanceSlot<GameUI>(); }

    void Bind(Binder& layout) override;

    void Init();
    void LoadRestoration() { Init(); }
    void initiLevel(int level);
    /// Adds the leader's bonuses to `exp`. A call gains one level at most, and drops what is left over.
    void UpdatePlayerExp(int exp);
    void UpdateLevelPro();
    void SetKillCount();
    /// Takes all the leader's skills with their levels. Weapons fill the left slots, and the rest the right ones from
    /// the outside in.
    void AddSkill(const OrderedMap<std::string, int>& skills);
    void OnSettingClickCB();

private:
    void WhenCreated() override;
    void EachFrame() override;

    Ref<Text> txtLevel;
    Ref<Image> imgLevelProgress;
    Ref<Text> txtPlayerTime;
    Ref<Text> txtKillCount;
    Ref<Image> imgGameProgress;
    Ref<Text> txtGameProgress;
    Ref<Animator> levelBadge;
    std::vector<Ref<Image>> leftSkills;
    std::vector<Ref<Image>> rightSkills;
    /// The experience that each level needs, from level 1.
    std::vector<float> expNeeded;
    int shownSeconds = -1;
};

} // namespace kestrun
