#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

/// What happens whenever the main scene starts: its music, the notice checks and an upload of the save.
class MainMgr final : public Component {
public:
    // The checks of the maker's two notice files, in server/notices/. They keep all their state in the store, and a
    // file that cannot be fetched or read changes nothing.
    /// Announces a newer version, and offers the award of the running one. `focus` skips the daily and interval limits
    /// and answers at once.
    static void CheckNewVersion(bool focus);
    /// Queues the server's notice unless it has been shown.
    static void CheckNotify();

private:
    void WhenStarted() override;
};

} // namespace kestrun
