/*
 * Draws the cells that the patrol windows share: the seats of a team, the lines of its bonuses,
 * and the rows of amounts and income. The cells only show what a window passes in. A seat also
 * remembers its hero's id, and a tap sends that id out as an event instead of changing the team,
 * so the window that holds the list decides what happens.
 */
#include "progression/patrol/windows/PatrolCells.h"

#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/events/GlobalEvent.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/HeroEvents.h"
#include "heroes/config/EffectTexts.h"
#include "heroes/config/HeroConfigInfo.h"
#include "items/cells/AmountItems.h"
#include "items/cells/MaterialItem.h"
#include "skills/pieces/BdUnlockMgr.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

constexpr int lockedText = 29;
constexpr int removeText = 384;
constexpr int addText = 1040;
constexpr int emptySeatText = 1077;
/// The frame that follows those of the qualities.
constexpr int vacantFrame = 7;
// Shared by empty and locked seats, since the outline depends only on whether there is a hero.
constexpr Color vacantOutline{34 / 255.f, 34 / 255.f, 34 / 255.f, 1};
constexpr Color removeOutline{158 / 255.f, 43 / 255.f, 4 / 255.f, 1};

} // namespace

REGISTER_CLASS(PatrolTeamItem);
REGISTER_CLASS(PatrolSkillDescItem);

void PatrolTeamItem::Bind(Binder& layout) {
    layout.Field("imgbg", imgbg);
    layout.Field("imgIcon", imgIcon);
    layout.Field("imgSign", imgSign);
    layout.Field("txtEmpty", txtEmpty);
    layout.Field("imgBtn", imgBtn);
    layout.Field("txtBtnDesc", txtBtnDesc);
    layout.Value("spEmpty", spEmpty);
    layout.Value("spLock", spLock);
    layout.Value("spBtnEmpty", spBtnEmpty);
    layout.Value("spBtnRemove", spBtnRemove);
    layout.Click(".", this, &PatrolTeamItem::onRemove);
}

void PatrolTeamItem::updatePatrolTeamHero(const std::string& heroId, bool isUnlock, std::string_view condition) {
    // A locked seat drops whatever id it is given, so a tap on it asks for nothing.
    id = isUnlock ? heroId : "";
    // An id that finds no hero leaves this null, and the seat is then drawn as one without a hero.
    const SharedHero hero = id.empty() ? nullptr : HeroDataMgr::Instance().getHeroInfo(id);
    // The quality is the last part of the picture's name: a hero of quality 3 gets "zdbd_img_7_3",
    // and a seat without one "zdbd_img_7_7".
    imgbg->SetPicture(fmt::format("Images/common/zdbd_img_7_{}", hero ? hero->quality : vacantFrame));
    imgIcon->SetActive(hero != nullptr);
    imgSign->SetActive(!hero);
    txtEmpty->SetActive(!hero);
    imgBtn->SetPicture(hero ? spBtnRemove : spBtnEmpty);
    // The hero is tested first, then the lock: a taken seat offers removal, an open one offers
    // adding, and the rest read as locked.
    txtBtnDesc->SetText(LanguageMgr::GetValue(hero ? removeText : isUnlock ? addText : lockedText));
    txtBtnDesc->SetOutlineColor(hero ? removeOutline : vacantOutline);
    if (hero) {
        // The sign and the caption are already hidden for a hero, so returning here may leave
        // their old contents in place.
        imgIcon->SetPicture(hero->Config().iconUrl);
        return;
    }
    imgSign->SetPicture(isUnlock ? spEmpty : spLock);
    txtEmpty->SetText(isUnlock ? LanguageMgr::GetValue(emptySeatText)
                               : BdUnlockMgr::Instance().getLockCaption(condition));
}

void PatrolTeamItem::onRemove() {
    // Empty and locked seats both hold an empty id, so only a seat that was given one sends the
    // event.
    if (!id.empty())
        GlobalEvent::DispatchEvent(EMUpdateTeam::removeFromPatrolTeam, {id});
}

void PatrolSkillDescItem::Bind(Binder& layout) {
    layout.Field("imgIcon", imgIcon);
    layout.Field("txtDesc", txtDesc);
}

void PatrolSkillDescItem::updateItem(const panelEftBean& effect) {
    const std::string value = EffectValueText(effect);
    // The text may hold a mark where the value belongs. Without one the value goes at the end: "5"
    // adds " +5".
    const std::string text = EffectDescription(effect.id);
    imgIcon->SetPicture(EffectIconPath(effect.id));
    // A force's text has no place for a value, since a hero's details show it without one.
    txtDesc->SetText(Contains(text, valueMark) ? ReplaceAll(text, valueMark, value) : text + " +" + value);
}

void ShowPatrolAmounts(Ref<MaterialItem> prototype, const PatrolAmounts& amounts) {
    FillCells(prototype, amounts, [](MaterialItem& cell, const auto& amount) {
        cell.updateItem(std::string(NameOf(amount.first)), std::to_string(amount.second));
    });
}

// The speed goes to the line as a number, while the amounts above are turned into text first.
void ShowPatrolIncome(Ref<ResourcesItem> prototype, const PatrolAmounts& speeds) {
    FillCells(prototype, speeds,
              [](ResourcesItem& line, const auto& speed) { line.updateItem(NameOf(speed.first), speed.second); });
}

} // namespace kestrun
