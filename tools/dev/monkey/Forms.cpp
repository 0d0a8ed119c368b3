/*
 * Puts text into the game's fields: one function sends junk as input, the other looks through the
 * nodes that answer taps and sets the text of those with a field, choosing by the node's name.
 */
#include "dev/monkey/Forms.h"

#include "desktop/Desktop.h"
#include "dev/drive/Driver.h"
#include "dev/drive/WidgetSearch.h"
#include "dev/monkey/Curiosity.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"

namespace kestrun {
namespace {

using Texts = std::vector<std::string>;

Texts AnswersFor(std::string_view field) {
    if (field == "phone")
        return {"13800000001", "13800000002"};
    if (field == "code")
        return {Use<Desktop>().LastLoginCode()};
    if (field == "numberInput")
        return {"000000199001010000", "000000198002290000", "000000202001010000"};
    return {"KESTRUN", "SHELTER", "SCRAPHEAP"};
}

} // namespace

void TypeRubbish(RandomStream& chance) {
    // The length of 3 keeps the zero byte within its string, which would otherwise end there; the
    // entry that begins with \xff is not valid UTF-8.
    const Texts rubbish{" ",
                        "-1",
                        "99999999999999999999",
                        "000000199013450000",
                        "\"}{\\",
                        "{0}{9}%s%n",
                        "<color=#f00><sprite=",
                        "'; DROP TABLE prefs;--",
                        "../a?b=c&d#e",
                        "a,b;c|d\te\n",
                        "废土求生🙂",
                        "\xff\xc3\xe4\xb8",
                        std::string("a\0b", 3),
                        std::string(500, 'W')};
    const auto kind = chance.Value() < 0.5f ? InputEvent::Kind::Paste : InputEvent::Kind::Composition;
    // Two separate draws: one piece arrives whole as a paste or composition event, the other as
    // typed text, and they may be the same.
    Use<Input>().Push({.kind = kind, .text = AnyOf(rubbish, chance)});
    Driver().Type(AnyOf(rubbish, chance));
}

bool FillInForm(RandomStream& chance) {
    bool found = false;
    for (const Ref<Node>& node : NodesThatAnswerTaps()) {
        if (InputField* field = node->TryGet<InputField>()) {
            field->SetText(AnyOf(AnswersFor(node->name), chance));
            found = true;
        }
    }
    return found;
}

} // namespace kestrun
