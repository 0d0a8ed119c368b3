/*
 * Draws a figure made of one red square and reads back the colour at chosen points, to learn where
 * the piece lies after a clip, a flip, a halo and a flash. A second test loads the figures in the
 * resources and checks their clips and their height at rest.
 */
#include "engine/animation/Figure.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawingTest.h"

namespace kestrun {
namespace {

using FigureTest = DrawingTest;

TEST_F(FigureTest, APieceTurnsAboutItsBoneAndFollowsItsParent) {
    Resources& resources = Use<Resources>();
    resources.Put("hand.svg", R"(<svg width="40" height="40" data-pivot="-9.5 -4.5">
                                   <rect width="40" height="40" fill="#ff0000"/></svg>)");
    resources.Put("arm.rig", R"(<Rig><bone name="root"/><bone name="arm" parent="root" x="100" y="100"/>
                                  <clip name="idle" length="1" loop="true"/>
                                  <clip name="raise" length="0.5">
                                    <track target="root" x="0 50"/><track target="arm" angle="0 90"/>
                                  </clip></Rig>)");
    resources.Put("man.cutout", R"(<Cutout rig="arm" size="2"><piece bone="arm" picture="hand"/></Cutout>)");
    const Camera& camera = Make("<Camera/>").Get<Camera>();
    Figure& figure = Make(R"(<Figure figure="man"/>)").Get<Figure>();
    const auto colorAt = [&](Vec2 point) {
        Shoot();
        return ColorAt(camera.WorldToCanvas(point));
    };
    EXPECT_EQ(colorAt({4, 2}), "ff0000");

    figure.Play("raise");
    StepSeconds(1);
    // The arm's bone lies at (2, 2) in the world, so the piece at (4, 2) is 2 to its right. The
    // turn by 90 degrees puts it 2 above the bone, and the root's shift of 50 adds 1 to x, hence
    // (3, 4).
    EXPECT_EQ(colorAt({3, 4}), "ff0000");
    figure.flipX = true;
    EXPECT_EQ(colorAt({-3, 4}), "ff0000");

    // This point is just outside the piece's edge, so it turns green only once the halo is set.
    EXPECT_NE(colorAt({-3.218f, 4}), "00ff00");
    figure.halo = {0, 1, 0, 1};
    EXPECT_EQ(colorAt({-3.218f, 4}), "00ff00");
    EXPECT_EQ(colorAt({-3, 4}), "ff0000") << "the halo lies behind";

    figure.Flash();
    EXPECT_NE(colorAt({-3, 4}), "ff0000");
    figure.SetActive(false);
    figure.SetActive(true);
    // The clip and the flash are reset but `flipX` stays, so the idle point (4, 2) is found at -4.
    EXPECT_EQ(colorAt({-4, 2}), "ff0000") << "a pooled figure comes back idle and unflashed";
}

TEST_F(FigureTest, EveryCharacterLoadsWithTheClipsThatTheGamePlays) {
    int count = 0;
    for (const std::string& file : Use<Resources>().List("Figures")) {
        if (!file.ends_with(".cutout"))
            continue;
        const Figure& figure = Instantiate(file.substr(0, file.rfind('.'))).Get<Figure>();
        for (const char* clip : {"idle", "walk", "shouji", "skill", "die"})
            EXPECT_TRUE(figure.HasClip(clip)) << file << " lacks " << clip;
        EXPECT_GT(figure.RestBounds().Size().y, 0.4f) << file;
        ++count;
    }
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace kestrun
