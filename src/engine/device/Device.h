#pragma once

#include "engine/app/App.h"

#include <string>

namespace kestrun {

enum class SystemLanguage { English, ChineseSimplified, ChineseTraditional };

/// The machine that the game runs on. This one reaches nothing outside the app and only remembers what it was asked,
/// which serves tests and tools. A player's run is given a SystemDevice.
class Device : public Service {
public:
    /// Such as "1.2.3".
    static std::string BuiltVersion();

    /// Opens an http or https address in the browser; anything else is refused with false.
    bool OpenAddress(const std::string& address);
    const std::string& LastOpenedAddress() const { return lastOpenedAddress; }

    virtual void SetClipboard(const std::string& text) { clipboard = text; }
    virtual std::string Clipboard() const { return clipboard; }

    /// Stays the same across runs and accounts.
    std::string id = "headless";
    std::string version = BuiltVersion();
    SystemLanguage language = SystemLanguage::English;

protected:
    virtual bool ShowInBrowser(const std::string& /*address*/) { return true; }

private:
    std::string lastOpenedAddress;
    std::string clipboard;
};

} // namespace kestrun
