#pragma once

namespace kestrun {

/// The events that any part of the game may send or hear, with their arguments.
enum class EMCommonEvent {
    None,
    /// `materialsKey`, amount before and after (`std::int64_t`), `ItemPlayType`, and for a reward the `Ref<Node>` at
    /// which its effect starts.
    MaterialChange,
    /// `storeCfgKey`.
    Shopping,
    DailyRefresh,
    /// The new level.
    PlayerLevelChange,
    /// The `Ref<Node>` of the opened window's layer.
    UIShow,
    UIEmpty,
    UpdatePatrol,
    UpdateSuddenTask,
    HeroBoxRefresh
};

} // namespace kestrun
