#pragma once

#include "engine/app/App.h"
#include "engine/base/Callback.h"
#include "engine/prefs/SaveFile.h"

namespace kestrun {

/// The preference store: one int, float or text under each key. Changes go to memory and are committed together at the
/// frame's end, so that a spend and its grant are saved both or not at all. A commit that fails is kept and retried.
class Prefs final : public Service {
public:
    /// In memory, for this app alone.
    Prefs();
    explicit Prefs(std::shared_ptr<SaveFile> file);

    /// Null if the key is missing or holds another type.
    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }
    bool Contains(std::string_view key) const { return values.contains(key); }
    /// In the order of the keys.
    const PrefValues& All() const { return values; }

    void Set(std::string_view key, PrefValue value);
    void Remove(std::string_view key);
    void Clear();
    /// Keeps a value that the game cannot read under "damaged.N.KEY", where nothing overwrites it, and reports it.
    void KeepDamaged(std::string_view key, PrefValue value);
    /// Makes this frame's commit survive a power cut; any commit survives the death of the process.
    void Flush() { flushWanted = true; }

    void OnPhase(Phase phase) override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    /// Told true when commits begin to fail, and false when they work again.
    Signal<bool> failingChanged;
    Signal<> damageKept;
    /// While true, `Set` and `Remove` are ignored.
    bool sealed = false;

private:
    void Commit();

    std::shared_ptr<SaveFile> file;
    PrefValues values;
    std::set<std::string> changedKeys;
    bool flushWanted = false;
    bool failing = false;
    /// In unscaled seconds.
    double nextTry = 0;
};

} // namespace kestrun
