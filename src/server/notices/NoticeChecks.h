#pragma once

namespace kestrun {

/// The two checks of the maker's notice files, which MainMgr runs. They keep all their state in the store, and a file
/// that cannot be fetched or read changes nothing.
class NoticeChecks {
public:
    NoticeChecks() = delete;

    /// Announces a newer version, and offers the award of the running one. `focus` skips the daily and interval limits
    /// and answers at once.
    static void CheckNewVersion(bool focus);
    /// Queues the server's notice unless it has been shown.
    static void CheckNotify();
};

} // namespace kestrun
