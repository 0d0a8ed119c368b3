/*
 * Draws small pictures through the draw list and reads single pixels of the finished frame. Define
 * makes a picture from vector markup, Shoot renders what is drawn, and ColorAt looks up a point in
 * canvas units with y pointing up. Two tests need no frame: one for fitting the canvas to a window
 * and one for the atlas that holds the pictures' pixels.
 */
#include "engine/render/Atlas.h"
#include "engine/render/DrawingTest.h"

namespace kestrun {
namespace {

using DrawListTest = DrawingTest;

Affine At(Vec2 position, float degrees = 0, float scale = 1) {
    return Affine::From(position, degrees, {scale, scale});
}

TEST(ViewportTest, StretchesTheCanvasWithinItsLimitsAndAddsBarsBeyond) {
    // The canvas is 720 wide and between 1280 and 1600 high. The window of 360 by 1000 would need
    // 2000, so 1600 are shown and 100 pixels are left as a bar at each end. The wide window leaves
    // (1000 - 360) / 2 = 320 at each side.
    const struct {
        int width, height;
        float canvasHeight;
        Vec2 corner;
    } cases[] = {{360, 640, 1280, {0, 640}},
                 {360, 750, 1500, {0, 750}},
                 {360, 1000, 1600, {0, 900}},
                 {1000, 640, 1280, {320, 640}}};
    for (const auto& [width, height, canvasHeight, corner] : cases) {
        const Viewport viewport = Viewport::Fit(width, height);
        EXPECT_EQ(viewport.scale, 0.5f);
        EXPECT_EQ(viewport.canvasSize, (Vec2{720, canvasHeight}));
        EXPECT_EQ(viewport.corner, corner);
    }
}

TEST_F(DrawListTest, AMissingOrBrokenPictureIsReportedOnceAndDrawsNothing) {
    // An empty name means no picture and is not reported; the missing one is reported once for two
    // attempts.
    EXPECT_FALSE(Picture::Load(""));
    EXPECT_FALSE(Picture::Load("Nowhere"));
    EXPECT_FALSE(Picture::Load("Nowhere"));
    EXPECT_FALSE(Define("Sizeless", "", ""));
    EXPECT_THAT(TakeFailures(), testing::ElementsAre(testing::HasSubstr("Nowhere"), testing::HasSubstr("Sizeless")));

    Shoot([](DrawList& list) {
        list.Draw(Picture::Load("Nowhere"), At({100, 100}));
        EXPECT_TRUE(list.Batches().empty());
    });
}

TEST_F(DrawListTest, APictureStandsUprightOnItsPivot) {
    // The pivot is the lower left corner. Markup counts y downwards, so the red part at its top
    // must appear at the upper left, from 150 to 200 on the canvas.
    const Picture flag =
        Define("Flag", R"(viewBox="0 0 40 100" data-pivot="0 0")",
               R"(<rect width="40" height="100" fill="blue"/><rect width="20" height="50" fill="red"/>)");
    Shoot([&](DrawList& list) {
        list.Draw(flag, At({100, 100}));
        list.Draw(flag, At({400, 100}, 90));
    });
    EXPECT_EQ(ColorAt({110, 190}), "ff0000");
    EXPECT_EQ(ColorAt({130, 190}), "0000ff");
    EXPECT_EQ(ColorAt({110, 110}), "0000ff");
    EXPECT_EQ(ColorAt({110, 95}), "000000");
    // A quarter turn to the left moves the flag's top to the left of its pivot, and the red part
    // with it.
    EXPECT_EQ(ColorAt({310, 110}), "ff0000");
}

TEST_F(DrawListTest, FilteringLeavesNoSeamsFringesOrBleeding) {
    // An odd size gives a crooked scale, so edges fall between pixels.
    output.Resize(517, 919);
    const Picture red = DefineSquare("red");
    const Picture white = DefineSquare("white");
    const Picture disc =
        Define("Disc", R"(width="51" height="51")", R"(<circle cx="25" cy="25" r="20" fill="white"/>)");
    Shoot([&](DrawList& list) {
        list.Draw(red, At({300, 300}));
        // White tiles cover the red square and the whole canvas. A seam would let red or black
        // through, and a fringe on the disc would tint the white.
        list.DrawTiled(white, At({0.3f, 0.7f}, 20, 1.03f), Rect::Around({}, {4000, 4000}), white.Size());
        list.Draw(disc, At({300.4f, 300.4f}, 33, 3.3f));
    });
    for (int y = 1; y < frame.height - 1; ++y)
        ASSERT_EQ(std::count(&frame.At(0, y), &frame.At(0, y + 1), Pixel{255, 255, 255, 255}), frame.width) << y;
}

TEST_F(DrawListTest, SlicesKeepTheirBordersAndSectorsTheirAngles) {
    // The blue part leaves red borders of 10 at the left, 15 at the top and 5 at the bottom. Drawn
    // at 500 by 300 they keep these widths, so the colour changes at x 110, y 385 and y 105.
    const Picture panel =
        Define("Panel", R"(width="60" height="60" data-slice="20 20 20 20")",
               R"(<rect width="60" height="60" fill="red"/><rect x="10" y="15" width="40" height="40" fill="blue"/>)");
    const Picture white = DefineSquare("white");
    Shoot([&](DrawList& list) {
        list.DrawSliced(panel, {}, {{100, 100}, {600, 400}});
        // Starts straight up and sweeps 135 degrees clockwise, to 45 below the right. The points
        // at about -42 and -48 degrees lie on either side of that end.
        list.DrawSector(white, At({300, 800}), Rect::Around({}, {200, 200}), 90, -135);
    });
    const std::pair<Vec2, std::string> cases[] = {
        {{108, 250}, "ff0000"}, {{112, 250}, "0000ff"}, {{350, 387}, "ff0000"}, {{350, 383}, "0000ff"},
        {{350, 103}, "ff0000"}, {{350, 107}, "0000ff"}, {{395, 896}, "ffffff"}, {{390, 720}, "ffffff"},
        {{380, 710}, "000000"}, {{290, 880}, "000000"}};
    for (const auto& [point, color] : cases)
        EXPECT_EQ(ColorAt(point), color) << point.x << " " << point.y;
}

TEST_F(DrawListTest, ClipsFadesAndLooksEndWithTheirScopeAndCostNoBatch) {
    const Picture red = DefineSquare("red");
    const Picture blue = DefineSquare("blue");
    Shoot([&](DrawList& list) {
        {
            const DrawList::Scope scope(list);
            list.Clip({{0, 0}, {100, 200}});
            // Clips narrow each other: only x 0 to 100 and y 100 to 200 remain.
            list.Clip({{0, 100}, {200, 200}});
            list.Fade(0.5f);
            list.Draw(red, At({100, 100}, 45));
            // Has nothing in common with the clips before it, so the fill over the whole canvas
            // must not show.
            list.Clip({{500, 500}, {600, 600}});
            list.Fill({}, {{0, 0}, {720, 1280}}, {});
        }
        list.Draw(red, At({300, 100}), {.look = Look::White});
        list.Draw(red, At({500, 100}));
        // Added to the red beneath, blue gives magenta.
        list.Draw(blue, At({500, 100}), {.additive = true});
        list.GreyOut();
        list.Draw(red, At({100, 300}));
        // Clip, fade, look, blending and two pictures must all fit in one draw call; a change of
        // state in between would split it.
        EXPECT_EQ(list.Batches().size(), 1u);
    });
    EXPECT_EQ(ColorAt({90, 110}), "800000");
    EXPECT_EQ(ColorAt({110, 110}), "000000");
    EXPECT_EQ(ColorAt({90, 90}), "000000");
    EXPECT_EQ(ColorAt({300, 100}), "ffffff");
    EXPECT_EQ(ColorAt({500, 100}), "ff00ff");
    EXPECT_EQ(ColorAt({100, 300}), "444444");
}

TEST_F(DrawListTest, PicturesAreRasterisedAgainOnceAResizeHasSettled) {
    const Picture halves =
        Define("Halves", R"(width="100" height="100")", R"(<rect width="50" height="100" fill="white"/>)");
    Node::Create("Sketch").Add<Sketch>().draw = [&](DrawList& list) { list.Draw(halves, At({100, 100})); };
    Shoot();
    output.Resize(1440, 2560);
    // Taken right after the resize, when the pictures still have their old pixels.
    const int generation = Use<Renderer>().ListFrame().GetAtlas().Generation();
    for (int i = 0; i < 20; ++i)
        Use<Renderer>().ListFrame();
    Shoot();
    // Exactly one more: redoing the pictures on each frame of a resize would raise it further.
    EXPECT_EQ(Use<Renderer>().ListFrame().GetAtlas().Generation(), generation + 1);
    // The two points are the centres of neighbouring pixels at the doubled size. Old pixels
    // stretched to fit would blur the edge between them.
    EXPECT_EQ(ColorAt({99.75f, 100}), "ffffff");
    EXPECT_EQ(ColorAt({100.25f, 100}), "000000");
}

TEST(AtlasTest, RegionsKeepTheirPixelsWhenThePageOverflows) {
    Atlas atlas;
    std::vector<std::pair<AtlasRegion, Pixel>> added;
    // Goes on until the pictures need more than one full page. Each has its own shade, so pixels
    // swapped between regions would show.
    for (std::uint8_t i = 0; atlas.Load() <= 1; ++i) {
        const Pixel color{i, 0, 0, 255};
        added.emplace_back(atlas.Add(Bitmap(300 + i * 37 % 900, 200 + i * 91 % 500, color)), color);
    }
    for (const auto& [region, color] : added) {
        const Bitmap copy = atlas.Copy(region);
        // The first and last pixel are opposite corners, which catches a region that was moved or
        // cut.
        ASSERT_EQ(copy.At(0, 0), color);
        ASSERT_EQ(copy.pixels.back(), color);
    }
}

} // namespace
} // namespace kestrun
