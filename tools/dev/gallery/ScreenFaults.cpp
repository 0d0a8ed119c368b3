/*
 * Checks the visible widgets of a screen for faults that a player would see, and words each as a
 * line with the node's path. Overflow and missing glyphs come from the widget search; a walk of
 * its own then looks for unfinished texts, blank images, and texts and buttons that are cut off.
 * Cutting is judged for each axis by the clipping widgets around a widget and last by the screen.
 */
#include "dev/gallery/ScreenFaults.h"

#include "dev/drive/WidgetSearch.h"
#include "engine/base/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/render/Output.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace kestrun {
namespace {

/// In canvas units. A line of text is taller than its letters.
constexpr float tolerance = 2;
/// What a missing text, an unfilled marker or an untranslated escape leaves on the screen.
constexpr std::string_view leftovers[] = {"K:", "{", "s%", "####", "\\n", "/r/n"};

// Goes outward from the widget. A scroll view along this axis ends the check, as it can bring the
// area into view, but a clipping widget inside that view is met first and still counts.
bool IsCutOff(const Widget& widget, const Rect& area, Axis axis) {
    // With a frame from 0 to 108, an area that ends at 110 passes and one that ends at 111 does
    // not.
    const auto exceeds = [&](const Rect& frame) {
        return Along(area.min, axis) < Along(frame.min, axis) - tolerance ||
               Along(area.max, axis) > Along(frame.max, axis) + tolerance;
    };
    for (const Widget* outer = widget.Parent(); outer; outer = outer->Parent()) {
        const ScrollView* view = outer->GetNode().TryGet<ScrollView>();
        if (view && (axis == Axis::X ? view->horizontal : view->vertical))
            return false;
        if (outer->clip && exceeds(outer->CanvasRect()))
            return true;
    }
    // No scroll view was met on the way, so the area must also fit the screen.
    return exceeds({{}, Use<Output>().CanvasSize()});
}

bool IsCutOff(const Widget& widget, const Rect& area) {
    return IsCutOff(widget, area, Axis::X) || IsCutOff(widget, area, Axis::Y);
}

// The lines' own bounds, not the widget's box, so that a box larger than its words raises no
// fault. In a box 200 wide, a line of 80 with alignment 0.5 starts (200 - 80) * 0.5 = 60 from the
// left.
Rect LettersOf(Text& text) {
    const Rect box = text.GetWidget().InnerRect();
    const Vec2 size = text.Lines().Size();
    const Vec2 corner = box.min + (box.Size() - size) * text.Alignment();
    return BoundsOf(text.GetNode().World(), {corner, corner + size});
}

void Inspect(Text& text, std::vector<std::string>& faults) {
    const std::string& words = text.GetText();
    const auto report = [&](std::string_view fault) {
        faults.push_back(fmt::format("{}: \"{}\" {}", text.GetNode().Path(), words, fault));
    };
    // A text that still starts with "@" is a name that was not translated.
    if (words.starts_with('@') || std::ranges::any_of(leftovers, [&](auto mark) { return Contains(words, mark); }))
        report("is not a finished text");
    if (!words.empty() && IsCutOff(text.GetWidget(), LettersOf(text)))
        report("is cut off");
}

void Inspect(Node& node, std::vector<std::string>& faults) {
    const Widget* widget = node.TryGet<Widget>();
    // A widget with no alpha hides its whole branch, so nothing below it is checked.
    if (!node.IsActive() || node.IsDoomed() || (widget && widget->alpha <= 0))
        return;
    if (Text* text = node.TryGet<Text>(); text && text->IsEnabled())
        Inspect(*text, faults);
    if (const Image* image = node.TryGet<Image>(); image && image->IsEnabled() && image->IsBlank())
        faults.push_back(node.Path() + " has no picture");
    if (node.TryGet<Button>() && IsCutOff(*widget, widget->CanvasRect()))
        faults.push_back(node.Path() + " is a button off the screen");
    for (Node* child : node.Children())
        Inspect(*child, faults);
}

} // namespace

// The first check does not look at alpha, so a text that does not fit is reported even while it is
// transparent.
std::vector<std::string> ScreenFaults(Node& root) {
    std::vector<std::string> faults = TextFaults(root);
    Inspect(root, faults);
    return faults;
}

} // namespace kestrun
