#pragma once

#include "ui/framework/UIWindowBase.h"

#include <optional>

namespace kestrun {

enum class adConfigKey;

/// A window of the fight that offers something for a video. The video may end after the player has left the window by
/// another button, so its reward belongs to one opening and ends with it.
class FightWindow : public UIWindowBase {
public:
    /// A subclass that overrides it calls this class's too.
    void OnClose() override { opening.reset(); }

protected:
    /// Shows a video and, if it is watched to its end in this opening, counts it for the fight and runs `reward`.
    void WatchVideo(adConfigKey slot, std::function<void()> reward);

private:
    std::optional<Object> opening;
};

} // namespace kestrun
