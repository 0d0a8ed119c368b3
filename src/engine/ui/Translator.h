#pragma once

#include "engine/app/App.h"

#include <string>
#include <string_view>

namespace kestrun {

/// Turns the "@name" texts of layouts into the player's language. Until the game gives it a source, a name stands for
/// itself.
class Translator final : public Service {
public:
    /// Takes a name without its "@", and throws or reports if there is no such text.
    using Source = std::function<std::string(std::string_view)>;

    void SetSource(Source value);
    /// Makes every named text, on screen or not, ask again.
    void LanguageChanged() { ++revision; }
    int Revision() const { return revision; }

    /// Text that does not start with "@" comes back as it is.
    std::string Translate(std::string_view text) const;

private:
    Source source;
    int revision = 0;
};

} // namespace kestrun
