/*
 * Parses layout attributes into `Placement` and `Flow`. The helpers each read one kind of value,
 * and the two `Read` methods apply them attribute by attribute. In `Placement::Read` the order
 * matters, since later attributes replace or refine what earlier ones set. A wrong word or count
 * throws `std::invalid_argument` and leaves the fields read so far changed.
 */
#include "engine/ui/Placement.h"

#include "engine/base/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Element.h"

#include <stdexcept>

#include <fmt/format.h>

namespace kestrun {
namespace {

[[noreturn]] void ThrowBadValue(std::string_view name, std::string_view value) {
    throw std::invalid_argument(fmt::format("{} cannot be \"{}\"", name, value));
}

/// Reads "top-left", "center", "0.3 0.8" and the like. A word for one axis leaves the other as it is.
bool ReadPoint(const Binder& layout, std::string_view name, Vec2& point) {
    std::string text;
    if (!layout.Value(name, text))
        return false;
    if (text.find_first_of("0123456789") != text.npos)
        return layout.Value(name, point);
    // Words apply from left to right and "center" sets both axes, so "center-left" gives {0, 0.5}.
    // A lone "left" on an untouched `alignSelf` gives {0, -1}, which leaves y to the parent.
    for (const std::string& word : Split(text, '-')) {
        if (word == "center")
            point = {0.5f, 0.5f};
        else if (word == "left" || word == "right")
            point.x = word == "right" ? 1 : 0;
        else if (word == "bottom" || word == "top")
            point.y = word == "top" ? 1 : 0;
        else
            ThrowBadValue(name, text);
    }
    return true;
}

void ReadEdges(const Binder& layout, std::string_view name, Edges& edges) {
    std::vector<float> numbers;
    if (!layout.Value(name, numbers))
        return;
    // Four numbers run left, top, right, bottom: "10 20 30 40" gives low {10, 40} and high {30,
    // 20}. Two are horizontal and vertical; a single one is front and back at once and serves all
    // sides.
    if (numbers.size() == 4)
        edges = {{numbers[0], numbers[3]}, {numbers[2], numbers[1]}};
    else if (numbers.size() == 1 || numbers.size() == 2)
        edges.low = edges.high = {numbers.front(), numbers.back()};
    else
        throw std::invalid_argument(fmt::format("{} takes one, two or four numbers", name));
}

void SetLength(Length& length, const std::string& word) {
    length.mode = word == "auto" ? Length::Mode::Auto : word == "fill" ? Length::Mode::Fill : Length::Mode::Fixed;
    // Going back to 1 keeps an earlier fixed length from being taken as a share of spare room.
    length.value = length.mode == Length::Mode::Fixed ? ParseFloat(word) : 1;
}

} // namespace

void Placement::Read(const Binder& layout) {
    std::string text;
    if (layout.Value("anchor", text)) {
        // Starting from the centre lets a single word do: "left" gives {0, 0.5}.
        anchor = Vec2{0.5f, 0.5f};
        if (text == "fill")
            width.mode = height.mode = Length::Mode::Fill;
        else if (text == "none")
            anchor.reset();
        else
            ReadPoint(layout, "anchor", *anchor);
    }
    if (layout.Value("size", text)) {
        const std::vector<std::string> words = SplitWords(text);
        if (words.empty() || words.size() > 2)
            ThrowBadValue("size", text);
        SetLength(width, words.front());
        SetLength(height, words.back());
    }
    // Replaces one axis of what `anchor` or `size` set: an anchor of "fill" with a height of 80
    // still fills the width.
    if (layout.Value("width", text))
        SetLength(width, text);
    if (layout.Value("height", text))
        SetLength(height, text);
    // Needs the final modes, so it follows all the lengths. It touches filling axes alone: a fixed
    // height of 40 keeps its value.
    if (float grow = 1; layout.Value("grow", grow)) {
        if (grow <= 0 || (width.mode != Length::Mode::Fill && height.mode != Length::Mode::Fill))
            throw std::invalid_argument("grow is a share above 0, for a width or height of \"fill\"");
        for (Length* length : {&width, &height})
            length->value = length->mode == Length::Mode::Fill ? grow : length->value;
    }
    layout.Value("minWidth", width.least);
    layout.Value("maxWidth", width.most);
    layout.Value("minHeight", height.least);
    layout.Value("maxHeight", height.most);
    // A text that is no wider than its words could not show its alignment otherwise.
    if (layout.Source() && layout.Source()->tag == "Text")
        ReadPoint(layout, "align", alignSelf);
    // Read after a text's `align` so that it wins on the axes it names.
    ReadPoint(layout, "alignSelf", alignSelf);
    ReadPoint(layout, "pivot", pivot);
    ReadEdges(layout, "margin", margin);
}

void Flow::Read(const Binder& layout) {
    layout.Choice("flow", kind,
                  {{"stack", Kind::Stack}, {"row", Kind::Row}, {"column", Kind::Column}, {"grid", Kind::Grid}});
    ReadEdges(layout, "padding", padding);
    ReadPoint(layout, "align", align);
    layout.Value("gap", gap);
    layout.Value("stretch", stretch);
    layout.Value("spread", spread);
    layout.Value("columns", columns);
    layout.Value("cell", cell);
    layout.Value("centerRows", centerRows);
}

} // namespace kestrun
