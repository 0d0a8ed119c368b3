#pragma once

#include "engine/scene/Component.h"
#include "progression/patrol/PatrolMgr.h"

namespace kestrun {

class Image;
class MaterialItem;
class ResourcesItem;
class Text;

/// One seat of the patrol team, which is taken, empty or locked. A tap asks for its hero's removal.
class PatrolTeamItem final : public Component {
public:
    void Bind(Binder& layout) override;
    /// An empty `heroId` is no hero.
    void updatePatrolTeamHero(const std::string& heroId, bool isUnlock, std::string_view condition);

private:
    void onRemove();

    Ref<Image> imgbg;
    Ref<Image> imgIcon;
    Ref<Image> imgSign;
    Ref<Text> txtEmpty;
    Ref<Image> imgBtn;
    Ref<Text> txtBtnDesc;
    std::string spEmpty;
    std::string spLock;
    std::string spBtnEmpty;
    std::string spBtnRemove;
    std::string id;
};

/// One bonus that the patrol team's life skills or forces bring.
class PatrolSkillDescItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void updateItem(const panelEftBean& effect);

private:
    Ref<Image> imgIcon;
    Ref<Text> txtDesc;
};

// One cell beside the prototype for each material.
void ShowPatrolAmounts(Ref<MaterialItem> prototype, const PatrolAmounts& amounts);
void ShowPatrolIncome(Ref<ResourcesItem> prototype, const PatrolAmounts& speeds);

} // namespace kestrun
