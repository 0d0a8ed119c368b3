#pragma once

#include "engine/base/Callback.h"
#include "frame/Singleton.h"

namespace kestrun {

/// Drives the fight's frame: physics in fixed steps, then the leader, the monsters and the bullets. It owns the pause
/// flag, which holds all of these without touching the time scale, and lives as long as the app.
class UpdateMgr final : public SingletonBase<UpdateMgr> {
public:
    /// Also true while something waits in the fight's popup queue.
    static bool bIsPause();
    /// Tells the listeners, even if nothing changes.
    static void SetPause(bool value);

    static void BindState(Callback<bool> listener) { Instance().funPause.Add(std::move(listener)); }
    static void RemoveBind(Owner listener) { Instance().funPause.Remove(listener); }

private:
    void EachFrame() override;

    Signal<bool> funPause;
    bool _bPause = false;
    /// Seconds that physics has yet to step through.
    float timer = 0;
};

} // namespace kestrun
