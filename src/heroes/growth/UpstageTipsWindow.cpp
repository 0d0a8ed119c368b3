/*
 * Shows a star-up for approval: the preview, the cost and a table that two tabs switch. setInfo
 * has to come first, since the other steps read the hero that it stores. It fills what the tabs
 * share and then opens the property tab through ShowTab, which the tab buttons call again.
 * Confirming closes the window and runs the callback; paying and adding the star are left to that
 * callback.
 */
#include "heroes/growth/UpstageTipsWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "heroes/HeroTexts.h"
#include "heroes/UpgradeMgr.h"
#include "heroes/config/HeroConfigInfo.h"
#include "heroes/config/HeroResMgr.h"
#include "heroes/growth/UpstageHeroItem.h"
#include "heroes/growth/UpstageRows.h"
#include "heroes/growth/UpstageView.h"
#include "items/cells/MaterialBgItem.h"

namespace kestrun {

REGISTER_CLASS(UpstageTipsDescItem);
REGISTER_CLASS(UpstageTipsWindow);

void UpstageTipsDescItem::Bind(Binder& layout) {
    layout.Field("imgIcon", imgIcon);
    layout.Field("txtName", txtName);
    layout.Field("txtCur", txtCur);
    layout.Field("txtNext", txtNext);
}

void UpstageTipsDescItem::updateDesc(const UpstageTipsDesc& row) {
    imgIcon->SetPicture(row.iconUrl);
    txtName->SetText(row.name);
    txtCur->SetText(row.cur);
    txtNext->SetText(row.next);
}

void UpstageTipsWindow::Bind(Binder& layout) {
    layout.Field("preview", preview);
    layout.Field("nameplate/txtName", txtName);
    layout.Field("nameplate/txtLevel", txtLevel);
    layout.Field("listDesc", listDesc);
    layout.Field("descItem", descItem);
    layout.Field("teamSkillItem", teamSkillItem);
    layout.Field("materialCost", materialCost);
    layout.Field("copyCost", copyCost);
    layout.Field("btnProperty", btnProperty);
    layout.Field("btnSkill", btnSkill);
    layout.Field("btnConfirm", btnConfirm);
    layout.Field("shortNote", shortNote);
    layout.Value("spSelected", spSelected);
    layout.Value("spUnSelected", spUnSelected);
    layout.Click("btnProperty", this, [this] { ShowTab(UpstageTipsViewState::property); });
    layout.Click("btnSkill", this, [this] { ShowTab(UpstageTipsViewState::skill); });
    layout.Click("btnConfirm", this, &UpstageTipsWindow::onBtnConfirm);
}

void UpstageTipsWindow::setInfo(SharedHero hero, Callback<> confirmed) {
    info = std::move(hero);
    callBack = std::move(confirmed);
    txtName->SetText(ColouredHeroName(*info));
    txtLevel->SetText(HeroLevelName(*info));
    preview->updateHero(*info);
    updateCostList();
    ShowTab(UpstageTipsViewState::property);
}

void UpstageTipsWindow::updateCostList() {
    // value() throws if the grade carries no cost, so this needs a hero that can still gain a
    // star.
    const HeroResExpend& cost = info->Config().Grade().heroResExpend.value();
    materialCost->Show(cost.expendMats);
    copyCost->SetInfo(info->heroId, cost.num);
}

void UpstageTipsWindow::ShowTab(UpstageTipsViewState stage) {
    const bool isSkill = stage == UpstageTipsViewState::skill;
    FillCells(descItem, isSkill ? UpstageRows::getSkillDesc(*info) : UpstageRows::getPropertyDesc(*info),
              &UpstageTipsDescItem::updateDesc);
    // Both lists are filled on each switch. The property tab passes an empty vector here, so that
    // team skills from the other tab do not stay below its lines.
    FillCells(teamSkillItem, isSkill ? UpstageRows::TeamSkills(*info) : std::vector<UpstageDescProperty>(),
              &UpstageDescItem::updateDesc);
    listDesc->ScrollToStart();

    for (const auto& [tab, isShown] : {std::pair(btnProperty, !isSkill), std::pair(btnSkill, isSkill)}) {
        // The tab on show cannot be clicked, which spares a refill with the same rows.
        tab->SetInteractable(!isShown);
        tab->GetNode().Get<Image>().SetPicture(isShown ? spSelected : spUnSelected);
    }
    // Asked again on each switch of tabs. The note is shown exactly when the button is disabled,
    // so the player sees why.
    const bool canPay = UpgradeMgr::Instance().isEnoughUpstage(info->id, false);
    btnConfirm->SetInteractable(canPay);
    shortNote->SetActive(!canPay);
}

void UpstageTipsWindow::onBtnConfirm() {
    OnClickClose();
    callBack();
}

} // namespace kestrun
