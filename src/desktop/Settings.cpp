/*
 * Turns settings text into ServerSettings and back, and works out the user's folders. SettingsOf
 * is the one table behind both directions: it ties each key to a rule and to a reference into a
 * ServerSettings, so reading assigns through it and writing walks along it. ParseSettings hands
 * each meaningful line to ReadLine and checks the credentials once all lines are in. LoadSettings
 * picks the file and puts its name before a parsing error.
 */
#include "desktop/Settings.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/net/Address.h"
#include "services/Secrets.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <stdexcept>

namespace kestrun {
namespace {

namespace fs = std::filesystem;
using Text = const std::string&;

// The description completes the "must be" in ReadLine's message, which names the key and leaves
// the value out.
struct Rule {
    const char* description;
    bool (*accepts)(Text value);
};

constexpr Rule address{"an https address, or an http one on this machine, without a query", [](Text value) {
                           return IsSecureAddress(value) && value.find_first_of("?#") == std::string::npos;
                       }};
// The form is built with the value's own length, so any length above zero passes and just the
// characters are tested: "007" is accepted, "-1" is not.
constexpr Rule number{"a decimal number", [](Text value) {
                          return !value.empty() && TokenForm{value.size(), decimalDigits}.Matches(value);
                      }};
constexpr Rule appId{"22 letters and digits", [](Text value) { return appIdForm.Matches(value); }};
constexpr Rule appSecret{"32 letters and digits", [](Text value) { return appSecretForm.Matches(value); }};
constexpr Rule orderKey{"16 capital letters", [](Text value) { return orderKeyForm.Matches(value); }};
constexpr Rule appCode{"32 lower-case hexadecimal digits",
                       [](Text value) { return identityAppCodeForm.Matches(value); }};

// Refers into a ServerSettings, which must outlive it. Even a const Setting can be assigned
// through `value`.
struct Setting {
    std::string_view key;
    const Rule& rule;
    std::string& value;
};

// A new setting needs a row here to be read and written. The order of rows is the order in which
// WriteSettings puts them out.
std::vector<Setting> SettingsOf(ServerSettings& settings) {
    return {{"api_address", address, settings.apiAddress},
            {"payment_address", address, settings.paymentAddress},
            {"static_file_address", address, settings.staticFileAddress},
            {"identity_address", address, settings.identityAddress},
            {"web_site_address", address, settings.webSiteAddress},
            {"app_id", appId, settings.credentials.appId},
            {"app_secret", appSecret, settings.credentials.appSecret},
            {"order_key", orderKey, settings.credentials.orderKey},
            {"identity_app_code", appCode, settings.credentials.identityAppCode},
            {"advertising_app_id", number, settings.advertisingAppId},
            {"video_slot_id", number, settings.videoSlotId},
            {"attribution_app_id", number, settings.attributionAppId},
            {"support_group_number", number, settings.supportGroupNumber}};
}

void ReadLine(std::string_view line, int lineNumber, const std::vector<Setting>& known) {
    // The first equals sign splits the line, so any later one belongs to the value.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        throw std::runtime_error(fmt::format("line {}: expected \"key = value\"", lineNumber));
    const std::string_view key = Trim(line.substr(0, equals));
    const auto setting = std::ranges::find(known, key, &Setting::key);
    if (setting == known.end())
        throw std::runtime_error(fmt::format("line {}: unknown key \"{}\"", lineNumber, key));

    std::string value(Trim(line.substr(equals + 1)));
    // Rules are told apart by their address, as each row refers to the constant itself. Dropping
    // one closing slash makes both spellings of an address equal.
    if (&setting->rule == &address && value.ends_with('/'))
        value.pop_back();
    if (!setting->rule.accepts(value))
        throw std::runtime_error(fmt::format("line {}: {} must be {}", lineNumber, key, setting->rule.description));
    // Reached only by a value that passed its rule. If a key is given twice, the later line wins.
    setting->value = std::move(value);
}

// Runs after the whole text is read, so the order of lines does not matter. An empty address asks
// for the local service and needs nothing, while payment_address alone needs app_id, app_secret
// and order_key.
void RequireCredentials(const ServerSettings& settings) {
    const Credentials& given = settings.credentials;
    const bool postsElsewhere = !settings.apiAddress.empty() || !settings.paymentAddress.empty();
    if (postsElsewhere && (given.appId.empty() || given.appSecret.empty()))
        throw std::runtime_error("api_address and payment_address need app_id and app_secret");
    if (!settings.paymentAddress.empty() && given.orderKey.empty())
        throw std::runtime_error("payment_address needs order_key");
    if (!settings.identityAddress.empty() && given.identityAppCode.empty())
        throw std::runtime_error("identity_address needs identity_app_code");
}

/// Empty when neither the variable nor the home folder is known.
fs::path XdgFolder(const char* variable, const char* belowHome) {
    // A relative or empty variable is passed over in favour of HOME. With XDG_DATA_HOME unset and
    // HOME at /home/player, the data folder is /home/player/.local/share/kestrun.
    if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute())
        return fs::path(folder) / "kestrun";
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) / belowHome / "kestrun" : fs::path();
}

} // namespace

// Throws if no folder is known, whereas LoadSettings falls back on defaults in that case.
fs::path DefaultDataFolder() {
    fs::path folder = XdgFolder("XDG_DATA_HOME", ".local/share");
    if (folder.empty())
        throw std::runtime_error("there is no home folder to keep the save in: give one with --data-dir");
    return folder;
}

ServerSettings ParseSettings(std::string_view text) {
    ServerSettings settings;
    const std::vector<Setting> known = SettingsOf(settings);
    // Blank lines and comments are counted too, so that the number in an error matches the file. A
    // '#' opens a comment only at the start of a line; after a value it is part of the value.
    for (int lineNumber = 0; const std::string& line : Split(text, '\n')) {
        ++lineNumber;
        if (!Trim(line).empty() && !Trim(line).starts_with('#'))
            ReadLine(line, lineNumber, known);
    }
    RequireCredentials(settings);
    return settings;
}

ServerSettings LoadSettings(const fs::path& file) {
    if (file.empty()) {
        const fs::path folder = XdgFolder("XDG_CONFIG_HOME", ".config");
        const fs::path own = folder / "settings.conf";
        // Without the check for an empty folder, `own` would be a bare "settings.conf" and be
        // looked for in the working directory. The call goes one level deep, since `own` is not
        // empty.
        return !folder.empty() && fs::exists(own) ? LoadSettings(own) : ServerSettings();
    }
    const std::string text = ReadFile(file);
    try {
        return ParseSettings(text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

// Takes a copy because SettingsOf needs settings that it can refer to for writing.
std::string WriteSettings(ServerSettings settings) {
    ServerSettings defaults;
    const std::vector<Setting> defaultValues = SettingsOf(defaults);
    std::string text;
    // Both tables come from SettingsOf, so equal positions mean equal keys. The index moves on
    // within the condition, which keeps them in step for rows that are left out.
    for (std::size_t index = 0; const Setting& setting : SettingsOf(settings))
        if (setting.value != defaultValues[index++].value)
            text += fmt::format("{} = {}\n", setting.key, setting.value);
    return text;
}

} // namespace kestrun
