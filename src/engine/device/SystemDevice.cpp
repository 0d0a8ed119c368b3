/*
 * Connects the device to the desktop through SDL and the locale variables of the environment. The
 * language is read once, on construction; failures of the clipboard or browser are logged and not
 * thrown.
 */
#include "engine/device/SystemDevice.h"

#include "engine/app/Log.h"
#include "engine/base/Strings.h"

#include <SDL.h>
#include <cstdlib>

namespace kestrun {

SystemDevice::SystemDevice() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty decides; with none, the default language
        // stays.
        if (const char* locales = std::getenv(variable); locales && *locales) {
            // LANGUAGE may list several locales by preference: "zh_TW:en" gives "zh_TW".
            language = LanguageOf(Split(locales, ':').front());
            break;
        }
    }
}

SystemLanguage SystemDevice::LanguageOf(std::string_view locale) {
    if (!locale.starts_with("zh"))
        return SystemLanguage::English;
    for (const char* traditional : {"TW", "HK", "MO", "Hant"}) {
        if (Contains(locale, traditional))
            return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::ChineseSimplified;
}

void SystemDevice::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Error("Device:: no clipboard: {}", SDL_GetError());
}

std::string SystemDevice::Clipboard() const {
    // The string is copied before the temporary pointer frees SDL's buffer.
    return std::unique_ptr<char, void (*)(void*)>(SDL_GetClipboardText(), SDL_free).get();
}

bool SystemDevice::ShowInBrowser(const std::string& address) {
    // SDL hands the address to xdg-open as one argument, through no shell.
    if (SDL_OpenURL(address.c_str()) == 0)
        return true;
    Log::Error("Device:: no browser: {}", SDL_GetError());
    return false;
}

} // namespace kestrun
