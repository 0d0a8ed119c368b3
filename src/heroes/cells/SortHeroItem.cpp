/*
 * Runs a drop-down of sort choices. The select button toggles the list, and a click on a choice
 * goes to the menu, which updates itself and then passes the type on to its owner.
 */
#include "heroes/cells/SortHeroItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kestrun {

REGISTER_CLASS(SortHeroBtn);
REGISTER_CLASS(SortHeroItem);

void SortHeroBtn::Bind(Binder& layout) {
    using enum HeroSortType;
    layout.Choice("type", type, {{"quality", quality}, {"star", star}, {"level", level}});
    layout.Value("label", label);
    layout.Click(".", this, [this] { clickCall(type); });
}

void SortHeroItem::Bind(Binder& layout) {
    layout.Field("btnSelect", imgBg);
    layout.Field("txtDesc", txtDesc);
    layout.Field("listView", listView);
    layout.Value("spSelected", spSelected);
    layout.Value("spUnselected", spUnselected);
    layout.Click("btnSelect", this, [this] { SetOpen(!listView->IsActiveSelf()); });
    // The list is searched for its choices, so listView has to be bound before this step.
    choices = listView->AllInChildren<SortHeroBtn>();
    for (const Ref<SortHeroBtn>& choice : choices)
        choice->clickCall = {this, &SortHeroItem::onItemClick};
}

void SortHeroItem::initView(HeroSortType type) {
    updateCurSelectType(type);
    SetOpen(false);
}

// The caption is set and the list closed before the owner is told, so its handler finds the menu
// up to date. initView alone changes the view without calling the owner.
void SortHeroItem::onItemClick(HeroSortType type) {
    initView(type);
    clickCall(type);
}

void SortHeroItem::updateCurSelectType(HeroSortType type) {
    for (const Ref<SortHeroBtn>& choice : choices) {
        if (choice->type == type)
            txtDesc->SetNamedText(choice->Label());
    }
}

void SortHeroItem::SetOpen(bool open) {
    listView->SetActive(open);
    imgBg->SetPicture(open ? spSelected : spUnselected);
}

} // namespace kestrun
