#pragma once

#include "frame/save/Serialization.h"

#include <functional>

namespace kestrun {

/// The game's typed gateway to the preference store, which holds all player state. It keeps nothing itself. The forms
/// are fixed, since the cloud save carries them key by key: booleans are the integers 1 and 0, 64-bit integers are
/// decimal text, and records (see engine/json/Record.h) are JSON text.
///
/// A value of the wrong type or form reads as missing, and is set aside first: see `Prefs::KeepDamaged`.
class SaveMgr {
public:
    SaveMgr() = delete;

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
    static void SetLong(std::string_view key, std::int64_t value);

    /// Hands the key's text to `parse`. Gives false if there is none, or if `parse` throws, which sets it aside.
    static bool Read(std::string_view key, const std::function<void(const std::string&)>& parse);

    /// A missing key or an empty text gives the default.
    template <class Value>
    static Value GetObj(std::string_view key, Value defaultValue = {}) {
        Read(key, [&](const std::string& text) { defaultValue = FromJsonText<Value>(text); });
        return defaultValue;
    }
    static void SetObj(std::string_view key, const auto& value) { SetString(key, ToJsonText(value)); }

    // Lists and maps go through their wrappers, and read as empty when nothing was saved.
    template <class Element>
    static std::vector<Element> GetList(std::string_view key) {
        return GetObj<Serialization<Element>>(key).ToList();
    }
    template <class Element>
    static void SetList(std::string_view key, const std::vector<Element>& list) {
        SetObj(key, Serialization<Element>(list));
    }
    template <class Key, class Value>
    static OrderedMap<Key, Value> GetMap(std::string_view key) {
        return GetObj<DictionaryToJsonTools<Key, Value>>(key).ToDictionary();
    }
    template <class Key, class Value>
    static void SetMap(std::string_view key, const OrderedMap<Key, Value>& map) {
        SetObj(key, DictionaryToJsonTools<Key, Value>(map));
    }

    /// Moves the value of a key that exists out of the game's way, as damaged.
    static void SetAside(std::string_view key);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Also asks for a durable write, as FocusSave does.
    static void DeleteAll();
    /// A sealed store ignores every write. It is sealed while the managers hold an account that is no longer its own.
    static void SetSealed(bool sealed);
    /// Makes this frame's changes survive a power cut.
    static void FocusSave();
};

} // namespace kestrun
