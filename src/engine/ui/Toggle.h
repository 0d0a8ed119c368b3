#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Button.h"

namespace kestrun {

/// A button that is on or off: a switch, a check box or a tab. It shows `onImage` or `offImage`, and its child "on" or
/// "off". Of the toggles with one `group` under the nearest ancestor that has several, only one is on.
class Toggle final : public Button {
public:
    void Bind(Binder& layout) override;
    void CopyState(const Component& original) override;

    bool IsOn() const { return on; }
    /// Raises `changed` if the state changes.
    void SetOn(bool value) { Change(value, true); }
    void SetOnSilently(bool value) { Change(value, false); }

    void OnPointerClick(const PointerEvent& event) override;

    Signal<bool> changed;

private:
    void Change(bool value, bool tell);
    void Show();
    std::vector<Ref<Toggle>> Rivals();

    std::string group;
    Picture onPicture;
    Picture offPicture;
    bool on = false;
};

} // namespace kestrun
