/*
 * Holds an on/off state and keeps the pictures and the "on" and "off" children in step with it.
 * Clicks and both setters end in Change, which shows the new state first, then turns off the
 * rivals of the group, and raises `changed` last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Image.h"

namespace kestrun {

REGISTER_CLASS(Toggle);

void Toggle::Bind(Binder& layout) {
    Button::Bind(layout);
    layout.Value("on", on);
    layout.Value("group", group);
    if (std::string path; layout.Value("onImage", path))
        onPicture = Picture::Load(path);
    if (std::string path; layout.Value("offImage", path))
        offPicture = Picture::Load(path);
    if (onPicture || offPicture)
        GetNode().GetOrAdd<Image>();
    Show();
}

void Toggle::CopyState(const Component& original) {
    Button::CopyState(original);
    on = static_cast<const Toggle&>(original).on;
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    // In a group a click can only ask for on, so clicking the toggle that is already on leaves it
    // on. Without a group the click flips the state.
    if (IsInteractable())
        SetOn(!on || !group.empty());
    Button::OnPointerClick(event);
}

void Toggle::Change(bool value, bool tell) {
    // Stopping on an equal value also ends the recursion: a rival is changed to false, and a
    // toggle going off looks for no rivals.
    if (std::exchange(on, value) == value)
        return;
    Show();
    if (on) {
        for (const Ref<Toggle>& rival : Rivals())
            rival->Change(false, tell);
    }
    if (tell)
        changed(value);
}

void Toggle::Show() {
    if (onPicture || offPicture)
        GetNode().Get<Image>().SetPicture(on ? onPicture : offPicture);
    if (Node* mark = GetNode().Find("on"))
        mark->SetActive(on);
    if (Node* mark = GetNode().Find("off"))
        mark->SetActive(!on);
}

std::vector<Ref<Toggle>> Toggle::Rivals() {
    std::vector<Ref<Toggle>> rivals;
    // Climbs until an ancestor holds at least one other toggle of the group. An empty group never
    // enters the loop, so it has no rivals.
    for (Node* around = GetNode().Parent(); around && !group.empty() && rivals.empty(); around = around->Parent()) {
        rivals = around->AllInChildren<Toggle>();
        std::erase_if(rivals, [this](Ref<Toggle> other) { return other.Get() == this || other->group != group; });
    }
    return rivals;
}

} // namespace kestrun
