/*
 * Passes a button's click to its group, which calls its own listener first and then sets the look
 * of the buttons in its list. Selecting by index or by name takes the same path, so the listener
 * hears of that too.
 */
#include "ui/widgets/SelectBtnsGroup.h"

#include "engine/scene/Binder.h"

namespace kestrun {

REGISTER_CLASS(SelectBtn);
REGISTER_CLASS(SelectBtnsGroup);

void SelectBtn::Bind(Binder& layout) {
    layout.OptionalField("Select_Root", Select_Root);
    layout.OptionalField("UnSelect_Root", UnSelect_Root);
    layout.Click(".", this, &SelectBtn::OnClick);
}

void SelectBtn::SetSelect(bool value) {
    selected = value;
    if (Select_Root)
        Select_Root->SetActive(selected);
    if (UnSelect_Root)
        UnSelect_Root->SetActive(!selected);
}

void SelectBtnsGroup::Bind(Binder&) {
    Init();
}

void SelectBtnsGroup::Init() {
    SelectBtns = GetNode().AllInChildren<SelectBtn>();
    for (const Ref<SelectBtn>& button : SelectBtns)
        button->ClickCall = {this, &SelectBtnsGroup::ClickCall};
}

void SelectBtnsGroup::SetSelect(int index) {
    // An index outside the list throws `std::out_of_range`.
    SelectBtns.at(index)->OnClick();
}

void SelectBtnsGroup::SetSelect(std::string_view name) {
    const auto found = std::ranges::find_if(SelectBtns, [name](const auto& button) { return button->Name() == name; });
    if (found != SelectBtns.end())
        (*found)->OnClick();
}

void SelectBtnsGroup::ClickCall(SelectBtn& btn) {
    BtnClickCall(btn);
    // Compares names and not objects, so buttons whose nodes share a name are selected together.
    for (const Ref<SelectBtn>& button : SelectBtns)
        button->SetSelect(button->Name() == btn.Name());
}

} // namespace kestrun
