#pragma once

#include "dev/drive/Driver.h"
#include "engine/ui/UserInterface.h"
#include "engine/ui/Widget.h"
#include "support/AppTest.h"

#include <fmt/format.h>

namespace kestrun {

/// A test of widgets on a canvas of 720 by 1280.
class UITest : public AppTest {
protected:
    /// Replaces what the canvas shows.
    void Show(const std::string& xml) {
        if (canvas)
            canvas->Destroy();
        canvas = Make("<Canvas>" + xml + "</Canvas>");
        Step();
    }
    template <class T = Widget>
    T& The(std::string_view id) {
        return canvas->FindDescendant(id)->Get<T>();
    }
    /// "left bottom width height", in whole canvas units.
    std::string RectOf(std::string_view id) {
        const Rect area = The(id).CanvasRect();
        return fmt::format("{} {} {} {}", RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.Size().x),
                           RoundToInt(area.Size().y));
    }

    Ref<Node> canvas;
    Driver player;
};

} // namespace kestrun
