#pragma once

#include "engine/device/Device.h"

namespace kestrun {

/// The player's real desktop: its clipboard, browser and language.
class SystemDevice final : public Device {
public:
    SystemDevice();

    /// `locale` is such as "zh_TW.UTF-8". Every language but Chinese counts as English.
    static SystemLanguage LanguageOf(std::string_view locale);

    void SetClipboard(const std::string& text) override;
    std::string Clipboard() const override;

private:
    bool ShowInBrowser(const std::string& address) override;
};

} // namespace kestrun
