/*
 * Draws two display cells for feeding a skill piece: a row that sets a present value beside a
 * future one, and a bar that previews the level and experience a set of fed heroes would give.
 * Neither changes the hero; Show also returns the previewed level for its caller to use.
 */
#include "skills/pieces/windows/BdUpgradeCells.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/common/GameCommon.h"
#include "heroes/HeroTexts.h"
#include "heroes/UpgradeMgr.h"

namespace kestrun {

REGISTER_CLASS(BdUpgradeDescItem);
REGISTER_CLASS(BdExpBar);

void BdUpgradeDescItem::Bind(Binder& layout) {
    layout.Field("txtName", txtName);
    layout.Field("txtNum", txtNum);
    layout.Field("objArrow", objArrow);
    layout.Field("txtEndNum", txtEndNum);
}

void BdUpgradeDescItem::updateBdDescItem(std::string pre, std::string numDesc, std::string end, bool isHideArrow) {
    // The emptiness tests have to come before the moves below, because a moved-from string has no
    // specified content.
    txtName->SetActive(!pre.empty());
    txtNum->SetActive(!numDesc.empty());
    txtEndNum->SetActive(!end.empty());
    objArrow->SetActive(!isHideArrow);
    txtName->SetText(std::move(pre));
    txtNum->SetText(std::move(numDesc));
    txtEndNum->SetText(std::move(end));
}

void BdExpBar::Bind(Binder& layout) {
    layout.Field("txtLevel", txtLevel);
    layout.Field("progressExp", progressExp);
    layout.Field("barText", txtExp);
    layout.Field("txtChosen", txtChosen);
}

int BdExpBar::Show(const HeroInfo& target, const std::vector<std::string>& fedIds) {
    const UpgradeMgr& rules = UpgradeMgr::Instance();
    const auto [level, exp] = rules.getFinalLevelAndExp(target, rules.getAddExp(fedIds, target.id));
    const int need = rules.getNeedExp(target.quality, target.star, level);
    // Either value can carry the top-level marker. Testing both keeps the marker out of the
    // division and out of the text.
    const bool isFull = need == UpgradeMgr::noFurtherLevel || exp == UpgradeMgr::noFurtherLevel;
    txtLevel->SetText(std::to_string(level));
    // With 30 experience out of 120 the bar stands at 0.25 and the text reads 30/120.
    progressExp->SetValue(isFull ? 1 : static_cast<float>(exp) / static_cast<float>(need));
    txtExp->SetText(isFull ? TopLevelText() : fmt::format("{}/{}", exp, need));
    txtChosen->SetText(fmt::format("{}/{}", fedIds.size(), GameCommon::BdUpgradeMaxAddNum));
    return level;
}

} // namespace kestrun
