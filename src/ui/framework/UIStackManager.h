#pragma once

#include "ui/framework/UIWindowBase.h"

#include <array>

namespace kestrun {

/// The open windows of each layer, the paused ones included, in the order of their opening.
class UIStackManager {
public:
    void OnUIOpen(UIWindowBase& window) { StackOf(window.Layer()).push_back(window); }
    void OnUIClose(UIWindowBase& window) { std::erase(StackOf(window.Layer()), Ref(&window)); }
    Ref<UIWindowBase> GetLastUI(UIType layer) { return StackOf(layer).empty() ? nullptr : StackOf(layer).back(); }
    void CloseLastUIWindow(UIType layer) {
        if (const auto top = GetLastUI(layer))
            top->OnClickClose();
    }
    int Count(UIType layer) { return static_cast<int>(StackOf(layer).size()); }

private:
    std::vector<Ref<UIWindowBase>>& StackOf(UIType layer) { return stacks[static_cast<std::size_t>(layer)]; }

    std::array<std::vector<Ref<UIWindowBase>>, uiTypeCount> stacks;
};

} // namespace kestrun
