/*
 * Exchanges a text that begins with "@" for what the source returns for the rest of it; without a
 * source the text comes back whole, "@" included.
 */
#include "engine/ui/Translator.h"

#include "engine/app/Failures.h"

namespace kestrun {

void Translator::SetSource(Source value) {
    source = std::move(value);
    LanguageChanged();
}

std::string Translator::Translate(std::string_view text) const {
    std::string translated(text);
    if (source && text.starts_with('@'))
        Guarded([&] { translated = source(text.substr(1)); });
    return translated;
}

} // namespace kestrun
