/*
 * Lets rendering tests draw a frame and check the colours in it. Pictures are made from inline SVG
 * put among the resources, Shoot() stores a screenshot in `frame`, and ColorAt() reads that stored
 * bitmap. A test must therefore shoot again after a change before it asks for a colour.
 */
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Output.h"
#include "engine/render/Renderer.h"
#include "support/AppTest.h"

#include <fmt/format.h>

namespace kestrun {

/// A test that looks at the pixels of a frame, on an output that it can resize.
class DrawingTest : public AppTest {
protected:
    struct ResizableOutput final : Output {
        void Resize(int width, int height) { viewport = Viewport::Fit(width, height); }
    };

    struct Sketch final : Overlay {
        void Draw(DrawList& list) override { draw(list); }

        std::function<void(DrawList&)> draw;
    };

    static Picture Define(const std::string& path, std::string_view attributes, std::string_view shapes) {
        Use<Resources>().Put(path + ".svg", fmt::format("<svg {}>{}</svg>", attributes, shapes));
        return Picture::Load(path);
    }

    /// One world unit wide and tall.
    static Picture DefineSquare(const std::string& color) {
        return Define(color, R"(width="100" height="100")",
                      fmt::format(R"(<rect width="100" height="100" fill="{}"/>)", color));
    }

    void Shoot() { frame = Use<Renderer>().Screenshot(); }

    // The sketch lives for one shot: its node is switched off afterwards, so later shots do not
    // draw it again.
    void Shoot(std::function<void(DrawList&)> draw) {
        Node& node = Node::Create("Sketch");
        node.Add<Sketch>().draw = std::move(draw);
        Shoot();
        node.SetActive(false);
    }

    /// "rrggbb" at a point of the canvas.
    std::string ColorAt(Vec2 point) const {
        // Points are in canvas units and the bitmap in pixels, so the viewport converts first.
        // Rounding down then picks the pixel that contains the point.
        const Vec2 at = output.GetViewport().CanvasToPixels().Point(point);
        const Pixel pixel = frame.At(FloorToInt(at.x), FloorToInt(at.y));
        return fmt::format("{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
    }

    ResizableOutput& output = app.Provide<Output, ResizableOutput>();
    Bitmap frame;
};

} // namespace kestrun
