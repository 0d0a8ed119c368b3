#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

/// What happens whenever the main scene starts: its music, the notice checks and an upload of the save.
class MainMgr final : public Component {
private:
    void WhenStarted() override;
};

} // namespace kestrun
