#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

/// One button of a tab group, known by its node's name; see the piece `SelectTab`. It shows its child "Select_Root"
/// while it is selected and "UnSelect_Root" while it is not. Either may be missing.
class SelectBtn final : public Component {
public:
    void Bind(Binder& layout) override;

    const std::string& Name() const { return GetNode().name; }
    bool IsSelected() const { return selected; }
    void SetSelect(bool value);
    void OnClick() { ClickCall(*this); }

    Callback<SelectBtn&> ClickCall;

private:
    Ref<Node> Select_Root;
    Ref<Node> UnSelect_Root;
    bool selected = false;
};

/// The `SelectBtn`s below its node, of which a click selects one and deselects the others.
class SelectBtnsGroup final : public Component {
public:
    void Bind(Binder& layout) override;

    /// Takes in the buttons that are there now. Only those added by code need this call.
    void Init();
    // These act as a click, also on the selected button. An unknown name changes nothing.
    void SetSelect(int index);
    void SetSelect(std::string_view name);

    std::vector<Ref<SelectBtn>> SelectBtns;
    /// Runs before the buttons change their looks.
    Callback<SelectBtn&> BtnClickCall;

private:
    void ClickCall(SelectBtn& btn);
};

} // namespace kestrun
