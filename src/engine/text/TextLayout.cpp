/*
 * Turns UTF-8 text with tags into a row of items, breaks that row into lines for a box and draws
 * the lines. The constructor does all the measuring: the text is read once, then broken again at
 * each smaller font size until it fits or the smallest size is reached. Advances and positions are
 * kept in font sizes, so shrinking changes only the width to break at, and no character is
 * measured twice. Drawing leaves the layout as it is and multiplies by the font size when it
 * places glyphs and pictures.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace kestrun {
namespace {

/// Stands for an inline picture.
constexpr char32_t objectCharacter = 0xFFFC;
/// From the baseline up to the middle of a line, in sizes: it centres capitals, digits and Chinese characters.
constexpr float middleHeight = 0.375f;
/// In sizes. The font's own space is so narrow that outlined words run together.
constexpr float spaceWidth = 0.28f;
/// On each side of an inline picture, in sizes.
constexpr float pictureMargin = 0.08f;
/// A box that was sized from a text must hold that text in spite of rounding.
constexpr float fitTolerance = 1.001f;

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\n' || code == U'\u3000';
}

/// Chinese, whose lines may break between any two characters.
bool IsWide(char32_t code) {
    return code >= 0x2E80;
}

// Refusing a break before a blank keeps blanks at the end of the line they follow, where they do
// not count towards its width.
bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst = U",.!?:;)]%，。、！？：；）】》」』”’…％～";
    constexpr std::u32string_view neverLast = U"([（【《「『“‘￥";
    if (IsBlank(after) || neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos)
        return false;
    // A hyphen allows a break before a letter but not before a digit, so "-5" stays whole.
    const bool afterHyphen = before == U'-' && after >= U'A';
    return IsBlank(before) || afterHyphen || IsWide(before) || IsWide(after);
}

/// Removes `<name…>` from the front of a text when `parse` accepts what follows the name.
template <class Parse>
auto TakeTag(std::string_view& text, std::string_view opening, Parse parse) -> decltype(parse(text)) {
    // Without a closing bracket, or when `parse` refuses, the text is left untouched and the
    // caller reads the bracket as a plain character.
    const std::size_t end = text.starts_with(opening) ? text.find('>') : text.npos;
    if (end == text.npos)
        return {};
    const auto value = parse(text.substr(opening.size(), end - opening.size()));
    if (value)
        text.remove_prefix(end + 1);
    return value;
}

/// A text that is being scaled takes its glyphs from the size it rests at or from a few fixed ones, or it would fill
/// the atlas.
int RasterSize(float pixelSize, float restingSize) {
    constexpr float minZoom = 0.55f;
    constexpr float maxZoom = 1.15f;
    // With a resting size of 40, shown sizes from about 22 to 46 share the glyphs made at 40. A
    // shown size of 50 takes 54, the next fixed size up, and anything above 160 is stretched from
    // 160.
    if (pixelSize >= restingSize * minZoom && pixelSize <= restingSize * maxZoom)
        return std::max(RoundToInt(restingSize), 1);
    constexpr std::array sizes{12, 18, 26, 38, 54, 78, 112, 160};
    const auto found = std::ranges::lower_bound(sizes, pixelSize, std::less{});
    return found == sizes.end() ? sizes.back() : *found;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : fontSize(style.size), fullSize(style.size), lineHeight(style.lineHeight) {
    Read(text, style);
    const float smallest = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
    // The last step is clipped to the smallest size: from 28 down to 25.5 it tries 28, 27, 26 and
    // 25.5.
    for (;; fontSize = std::max(fontSize - 1, smallest)) {
        const bool cutWord = BreakLines(style.wrap ? box.x * fitTolerance / fontSize : unbounded);
        // BreakLines leaves at least one width even for an empty text, and `max` needs that, as it
        // must not get an empty range.
        extent = Vec2{std::ranges::max(lineWidths), LineCount() * lineHeight} * fontSize;
        // The air above the first line and below the last may stick out.
        const float inkHeight = extent.y - std::max(lineHeight - 1, 0.f) * fontSize;
        // Two lines of height 1.25 at size 20 have an extent of 50 but need only 45 of the box.
        overflows = !items.empty() && (extent.x > box.x * fitTolerance || inkHeight > box.y * fitTolerance);
        // A cut word also makes the text shrink, even if the pieces would fit the box. At the
        // smallest size the cut is accepted.
        if (fontSize <= smallest || (!overflows && !cutWord))
            break;
    }
}

void TextLayout::Read(std::string_view text, const TextStyle& style) {
    Font& font = Use<Font>();
    std::vector<Color> colors;
    const auto pictureNumbered = [&](std::string_view number) {
        // A number that cannot be read or lies outside the sprites gives an empty picture, so the
        // tag stays in the text as plain characters.
        const int index = TryParseInt(number).value_or(-1);
        return index >= 0 && index < std::ssize(style.sprites) ? style.sprites[index] : Picture{};
    };

    while (!text.empty()) {
        Item item;
        if (style.richText && text.front() == '<') {
            if (const std::optional<Color> color = TakeTag(text, "<color=", Color::TryParse)) {
                colors.push_back(*color);
                continue;
            }
            // The name is matched without its bracket, so the rest must be empty: `</colors>`
            // leaves "s" and is no tag.
            if (TakeTag(text, "</color", [](std::string_view rest) { return rest.empty(); })) {
                // A closing tag without an open colour is still removed from the text.
                if (!colors.empty())
                    colors.pop_back();
                continue;
            }
            item.picture = TakeTag(text, "<sprite=", pictureNumbered);
        }
        item.code = item.picture ? objectCharacter : TakeCharacter(text);
        // Dropping this makes "\r\n" a single line break.
        if (item.code == U'\r')
            continue;
        if (item.code == U'\t')
            item.code = U' ';
        // Colours nest: the innermost open one counts, and closing it brings back the one around
        // it.
        if (!colors.empty())
            item.color = colors.back();

        if (item.picture) {
            // A picture is one size tall, so one twice as wide as tall advances by 2 + 0.16 sizes.
            item.advance = item.picture.Size().x / item.picture.Size().y + 2 * pictureMargin;
        } else if (item.code != U'\n') {
            const Font::Measure measure = font.MeasureOf(item.code);
            item.advance = item.code == U' ' ? spaceWidth : measure.advance;
            if (measure.missing)
                missing += EncodeUtf8({&item.code, 1});
        }
        items.push_back(item);
    }
}

// Adds up advances and remembers the last place where a break is allowed. When an item passes the
// width, the line ends at that place and the walk goes back to it. With advances of 1 and a width
// of 5, "aaa bbb" overflows at the second b, ends its first line after the space and starts again
// at the first b.
bool TextLayout::BreakLines(float width) {
    lineWidths.clear();
    bool cutWord = false;
    std::size_t start = 0;
    const auto endLineAt = [&](std::size_t end) {
        float x = 0;
        float inked = 0;
        for (Item& item : std::span(items).subspan(start, end - start)) {
            // The width of this line is pushed only after the loop, so the count is still this
            // line's index.
            item.line = LineCount();
            item.x = x;
            x += item.advance;
            // Blanks at the end get a position but do not widen the line, or centred text would
            // sit too far left.
            if (!IsBlank(item.code))
                inked = x;
        }
        lineWidths.push_back(inked);
        start = end;
    };

    std::size_t lastBreak = 0;
    float x = 0;
    for (std::size_t i = 0; i < items.size();) {
        const Item& item = items[i];
        if (i > start && CanBreakBetween(items[i - 1].code, item.code))
            lastBreak = i;
        if (item.code == U'\n') {
            // The line break belongs to the line that it ends.
            endLineAt(i + 1);
        } else if (i > start && !IsBlank(item.code) && x + item.advance > width) {
            // No break was possible since the line began, so the word is cut before this item. The
            // first item of a line is never moved on, so even one wider than the box takes its
            // place and the walk advances.
            cutWord |= lastBreak <= start;
            endLineAt(lastBreak > start ? lastBreak : i);
        } else {
            x += item.advance;
            ++i;
            continue;
        }
        x = 0;
        i = start;
    }
    // Closes the last line even when it holds nothing: an empty text gets one line, and a text
    // that ends in a line break gets an empty one after it.
    endLineAt(items.size());
    return cutWord;
}

// Inline pictures come out as U+FFFC, the code they were read with.
std::string TextLayout::Line(int index) const {
    std::u32string line;
    for (const Item& item : items) {
        if (item.line == index)
            line += item.code;
    }
    while (!line.empty() && IsBlank(line.back()))
        line.pop_back();
    return EncodeUtf8(line);
}

// With y up, lines count down from the top. In a box from 0 to 100, two centred lines of height 25
// have their top at 75 and their middles at 62.5 and 37.5.
Vec2 TextLayout::LineStart(int line, const Rect& box, Vec2 align) const {
    const float top = box.min.y + (box.Size().y - extent.y) * align.y + extent.y;
    return {box.min.x + (box.Size().x - lineWidths[line] * fontSize) * align.x,
            top - (line + 0.5f) * lineHeight * fontSize};
}

Vec2 TextLayout::EndPosition(const Rect& box, Vec2 align) const {
    if (lineWidths.empty())
        return box.min + box.Size() * align;
    const int line = LineCount() - 1;
    // After a final line break the last item lies on the line before, so the caret goes to the
    // start of the empty line.
    const float x = !items.empty() && items.back().line == line ? items.back().x + items.back().advance : 0;
    return LineStart(line, box, align) + Vec2{x * fontSize, 0};
}

void TextLayout::Draw(DrawList& list, const Affine& place, const Rect& box, const TextPaint& paint) const {
    if (items.empty() || paint.color.a <= 0 || fontSize <= 0)
        return;
    const Vec2 corner = box.min + (box.Size() - extent) * paint.align;
    // Glyphs and outlines can reach past the measured extent, so the visibility test widens it by
    // one font size.
    const Vec2 margin{fontSize, fontSize};
    if (!BoundsOf(place, {corner - margin, corner + extent + margin}).Overlaps(list.VisibleArea()))
        return;

    // Every outline goes first, so that none covers the letter before it.
    if (paint.outline > 0)
        DrawGlyphs(list, place, box, paint, paint.outline / fullSize);
    DrawGlyphs(list, place, box, paint, 0);

    for (const Item& item : items) {
        if (!item.picture)
            continue;
        const Vec2 middle = LineStart(item.line, box, paint.align) + Vec2{(item.x + item.advance / 2) * fontSize, 0};
        // The margins are part of the advance but not of the picture, which keeps its own colours
        // and takes only the alpha of the paint.
        const Vec2 size = Vec2{item.advance - 2 * pictureMargin, 1} * fontSize;
        list.DrawStretched(item.picture, place, Rect::Around(middle, size), {Color{}.WithAlpha(paint.color.a)});
    }
}

[[gnu::flatten]] void TextLayout::DrawGlyphs(DrawList& list, const Affine& place, const Rect& box,
                                             const TextPaint& paint, float outline) const {
    Font& font = Use<Font>();
    const Affine toPixels = list.ToPixels(place);
    const bool aligned = list.IsPixelAligned(toPixels);
    // The cross product is the factor by which areas grow, so its root is the mean scale: axes of
    // length 2 at right angles give 4, then 2. The absolute value lets mirrored text work.
    const float shownSize = fontSize * std::sqrt(std::abs(Cross(toPixels.xAxis, toPixels.yAxis)));
    const int pixelSize = RasterSize(shownSize, fontSize * list.GetAtlas().Scale());
    // Upright text is shown pixel for pixel, even though its size was rounded.
    const float unitsPerPixel = aligned ? 1 / toPixels.xAxis.x : fontSize / pixelSize;

    for (const Item& item : items) {
        if (item.picture || IsBlank(item.code))
            continue;
        const Font::Glyph& glyph = font.GlyphOf(list.GetAtlas(), item.code, pixelSize, outline * pixelSize);
        if (!glyph.region)
            continue;
        Affine atPen = toPixels;
        // The line's start is at half its height, so the pen goes down from there to the baseline.
        atPen.origin = toPixels.Point(LineStart(item.line, box, paint.align) + Vec2{item.x, -middleHeight} * fontSize);
        if (aligned)
            atPen.origin = {std::round(atPen.origin.x), std::round(atPen.origin.y)};

        Color color = item.color ? item.color->WithAlpha(item.color->a * paint.color.a) : paint.color;
        // Multiplying by the letter's alpha lets the outline fade with it, while a colour tag
        // leaves the outline's hue alone.
        if (outline > 0)
            color = paint.outlineColor.WithAlpha(paint.outlineColor.a * color.a);
        list.DrawRegion(glyph.region, atPen, {glyph.area.min * unitsPerPixel, glyph.area.max * unitsPerPixel}, color);
    }
}

} // namespace kestrun
