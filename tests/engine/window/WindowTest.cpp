/*
 * Checks how an alert's text is wrapped, its runs of blanks joined and its first letter
 * capitalised.
 */
#include "engine/window/Window.h"

#include <gmock/gmock.h>

namespace kestrun {
namespace {

TEST(Window, AnAlertBreaksItsMessageAtTheLastBlankThatFits) {
    // At 67 characters the path is longer than a line, so it stays whole on one of its own.
    const std::string path = "/home/player/.local/share/kestrun/a-folder-with-a-long-name/save.db";
    EXPECT_EQ(Window::AlertLines("the save " + path +
                                 " cannot be opened (disk I/O error). Is the disk full? "
                                 "Nothing has been lost."),
              "The save\n" + path + "\ncannot be opened (disk I/O error). Is the disk full? Nothing\nhas been lost.");
    EXPECT_EQ(Window::AlertLines("short  and  plain"), "Short and plain");
}

} // namespace
} // namespace kestrun
