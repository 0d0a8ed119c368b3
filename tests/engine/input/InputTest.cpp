/*
 * Pushes raw events and checks what a frame makes of them: a list that lasts one frame, and key
 * and pointer state that outlives it.
 */
#include "engine/input/Input.h"

#include "support/AppTest.h"

namespace kestrun {
namespace {

using InputTest = AppTest;
using Kind = InputEvent::Kind;

TEST_F(InputTest, EventsLastOneFrameWhileHeldKeysSteerUntilATextIsEntered) {
    Input& input = Use<Input>();
    input.Push({Kind::PointerDown, {10, 20}});
    input.Push({Kind::PointerCancel});
    for (const Key key : {Key::W, Key::Up, Key::A})
        input.Push({.kind = Kind::KeyDown, .key = key});
    EXPECT_TRUE(input.Events().empty());
    Step();
    EXPECT_EQ(input.Events().size(), 5u);
    // The cancel lifts the pointer but leaves its position, although the event carries none.
    EXPECT_FALSE(input.IsPointerDown());
    EXPECT_EQ(input.PointerPosition(), (Vec2{10, 20}));

    Step();
    EXPECT_TRUE(input.Events().empty());
    // W and Up together count once; added up they would give a steeper (-1, 2).
    EXPECT_EQ(input.KeyDirection(), (Vec2{-1, 1}.Normalized()));
    input.textEntry = Rect{};
    EXPECT_EQ(input.KeyDirection(), Vec2{});
}

} // namespace
} // namespace kestrun
