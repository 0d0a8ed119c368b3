/*
 * Keeps all values in memory and notes the keys that changed, which `Commit` passes to the save
 * file in the commit phase. A failure leaves the pending work in place and puts off the next try,
 * while pausing or quitting lifts that delay.
 */
#include "engine/prefs/Prefs.h"

#include "engine/app/Failures.h"
#include "engine/app/Time.h"
#include "engine/prefs/Database.h"

#include <fmt/format.h>
#include <utility>

namespace kestrun {
namespace {

constexpr double retrySeconds = 1;

} // namespace

Prefs::Prefs() : Prefs(std::make_shared<SaveFile>()) {}

// `this->file` is the member, since the parameter has been moved from; the member must stay
// declared before `values`.
Prefs::Prefs(std::shared_ptr<SaveFile> file) : file(std::move(file)), values(this->file->Read()) {}

void Prefs::Set(std::string_view key, PrefValue value) {
    if (const auto found = values.find(key); sealed || (found != values.end() && found->second == value))
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

void Prefs::Remove(std::string_view key) {
    const std::string removed(key);
    if (!sealed && values.erase(removed))
        changedKeys.insert(removed);
}

void Prefs::Clear() {
    // The noted keys are missing from `values` by now, which is how `Write` knows to delete them.
    for (const auto& entry : std::exchange(values, {}))
        changedKeys.insert(entry.first);
}

void Prefs::KeepDamaged(std::string_view key, PrefValue value) {
    std::string aside;
    // If "damaged.1.gold" is taken, "gold" goes to "damaged.2.gold".
    for (int number = 1; aside.empty() || Contains(aside); ++number)
        aside = fmt::format("damaged.{}.{}", number, key);
    Set(aside, std::move(value));
    ReportFailure(fmt::format("the saved value {} cannot be read, and is kept as {}", key, aside));
    damageKept();
}

void Prefs::OnPhase(Phase phase) {
    if (phase == Phase::Commit && (flushWanted || !changedKeys.empty()) && Time::UnscaledElapsed() >= nextTry)
        Commit();
}

void Prefs::OnAppPause(bool paused) {
    if (paused)
        nextTry = 0;
}

void Prefs::OnAppQuit() {
    // This only lifts the delay and asks for a sync; the writing itself waits for a commit phase
    // after it.
    nextTry = 0;
    Flush();
}

void Prefs::Commit() {
    const bool wasFailing = failing;
    try {
        file->Write(values, changedKeys);
        // Reached only once the write is through. If `Sync` then throws, `flushWanted` is still
        // set and brings the next try about without any changed keys.
        changedKeys.clear();
        if (flushWanted)
            file->Sync();
        flushWanted = false;
        failing = false;
    } catch (const DatabaseError& error) {
        failing = true;
        nextTry = Time::UnscaledElapsed() + retrySeconds;
        // Only the first failure in a row is reported, though a failure at 10.0 is tried again
        // from 11.0 on.
        if (!wasFailing)
            ReportFailure(std::string("the save cannot be written: ") + error.what());
    }
    if (failing != wasFailing)
        failingChanged(failing);
}

} // namespace kestrun
