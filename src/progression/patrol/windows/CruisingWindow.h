#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class DynamicInfinityListRenderer;
class PatrolSkillDescItem;
class PatrolTeamItem;
class ResourcesItem;

/// Edits a copy of the patrol team, and shows what that team would earn. The patrol changes only when it is saved.
class CruisingWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    void OnClose() override;

private:
    void ListHeroes();
    void AddHero(const ObjectArray& args);
    void RemoveHero(const ObjectArray& args);
    void ShowChangedTeam();
    void updateTeamList();
    void updateResources();
    void updateSkillDesc();
    void onSaveClick();
    /// The edited team in the form that `PatrolMgr` takes.
    std::string Team() const;

    Ref<PatrolTeamItem> teamHeroItem;
    Ref<ResourcesItem> resourceItem;
    Ref<PatrolSkillDescItem> skillDescItem;
    Ref<Node> noIncome;
    Ref<Node> noBonuses;
    Ref<DynamicInfinityListRenderer> dlRender;

    std::vector<std::string> tempHeroIds;
    /// The seats that are unlocked.
    std::size_t curTeamNum = 0;
};

} // namespace kestrun
