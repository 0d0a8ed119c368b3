/*
 * Passes typed reads and writes to the one `Prefs` store and falls back to defaults for values it
 * cannot use. Reads of ints, floats and strings share `Get`, which compares the stored type with
 * the requested one; booleans travel as ints, and 64-bit integers as text through `Read`. A value
 * that fails the type check or the parse is handed to `SetAside` before the default is returned.
 */
#include "frame/save/SaveMgr.h"

#include "engine/base/Strings.h"
#include "engine/prefs/Prefs.h"

namespace kestrun {
namespace {

template <class T>
T Get(std::string_view key, T defaultValue) {
    if (const T* stored = Use<Prefs>().Find<T>(key))
        return *stored;
    // The key can still exist here with another type, such as a string where an int is asked for.
    // A missing key must not get through, since `SetAside` looks it up as existing.
    if (SaveMgr::HasKey(key))
        SaveMgr::SetAside(key);
    return defaultValue;
}

} // namespace

int SaveMgr::GetInt(std::string_view key, int defaultValue) {
    return Get(key, defaultValue);
}

void SaveMgr::SetInt(std::string_view key, int value) {
    Use<Prefs>().Set(key, value);
}

float SaveMgr::GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue);
}

void SaveMgr::SetFloat(std::string_view key, float value) {
    Use<Prefs>().Set(key, value);
}

std::string SaveMgr::GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue));
}

void SaveMgr::SetString(std::string_view key, std::string_view value) {
    Use<Prefs>().Set(key, std::string(value));
}

bool SaveMgr::GetBool(std::string_view key, bool defaultValue) {
    // Only 1 is true: a stored 2 reads as false even if the default is true.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SaveMgr::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

std::int64_t SaveMgr::GetLong(std::string_view key, std::int64_t defaultValue) {
    // A throw from `ParseLong` comes before the assignment, so the caller's default survives it.
    Read(key, [&](const std::string& text) { defaultValue = ParseLong(text); });
    return defaultValue;
}

void SaveMgr::SetLong(std::string_view key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

bool SaveMgr::Read(std::string_view key, const std::function<void(const std::string&)>& parse) {
    const std::string text = GetString(key);
    // An empty text counts as missing and is not set aside as damaged.
    if (text.empty())
        return false;
    try {
        parse(text);
        return true;
    } catch (const std::exception&) {
        SetAside(key);
        return false;
    }
}

void SaveMgr::SetAside(std::string_view key) {
    Prefs& prefs = Use<Prefs>();
    // This has to be a copy made before `Remove`, which takes the entry out of the store.
    PrefValue damaged = prefs.All().at(std::string(key));
    prefs.Remove(key);
    prefs.KeepDamaged(key, std::move(damaged));
}

bool SaveMgr::HasKey(std::string_view key) {
    return Use<Prefs>().Contains(key);
}

void SaveMgr::DeleteKey(std::string_view key) {
    Use<Prefs>().Remove(key);
}

void SaveMgr::DeleteAll() {
    Use<Prefs>().Clear();
    FocusSave();
}

void SaveMgr::SetSealed(bool sealed) {
    Use<Prefs>().sealed = sealed;
}

void SaveMgr::FocusSave() {
    Use<Prefs>().Flush();
}

} // namespace kestrun
