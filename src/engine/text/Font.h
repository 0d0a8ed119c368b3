#pragma once

#include "engine/app/App.h"
#include "engine/render/Atlas.h"

#include <array>
#include <memory>
#include <unordered_map>

namespace kestrun {

class FontFace;

/// The game's one typeface, with the measures and the atlas regions of the glyphs used so far. The face is opened on
/// first use, which throws when it is not installed.
class Font final : public Service {
public:
    /// Chinese characters are shaped differently in the two scripts; Latin ones are the same in both.
    enum class Script { Simplified, Traditional };

    struct Measure {
        /// In font sizes.
        float advance;
        bool missing;
    };

    struct Glyph {
        /// Void for a blank.
        AtlasRegion region;
        /// Around the pen on the baseline, in pixels, y up.
        Rect area;
    };

    Font();
    ~Font() override;

    /// Texts that are already laid out follow at once.
    void SetScript(Script newScript);
    /// Opens the face now, so that a missing font is told at start-up.
    void Open() { Face(); }

    Measure MeasureOf(char32_t code);
    /// With an `outline`, in pixels, it is the thicker shape to put behind the glyph.
    const Glyph& GlyphOf(Atlas& atlas, char32_t code, int pixelSize, float outline);

private:
    /// A place in a small table in front of `glyphs`: a fight draws the same few digits by the thousand.
    struct Recent {
        std::uint64_t key = 0;
        const Glyph* glyph = nullptr;
    };
    static constexpr int recentBits = 10;

    FontFace& Face();
    const Glyph& Rasterised(Atlas& atlas, std::uint64_t key, char32_t code, int pixelSize, float outline);
    void ForgetGlyphs();

    Script script = Script::Simplified;
    std::unique_ptr<FontFace> face;
    std::unordered_map<char32_t, Measure> measures;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::array<Recent, 1 << recentBits> recent{};
    int atlasGeneration = -1;
};

} // namespace kestrun
