#pragma once

#include "engine/render/Output.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;
struct SDL_WindowEvent;

namespace kestrun {

class Input;
class Presenter;
struct Bitmap;

/// The desktop's resizable portrait window: the app's output and the source of its input. There is one at a time.
class Window final : public Output {
public:
    /// Opens as large as fits the screen. Throws when there is no display.
    explicit Window(const std::string& title);
    ~Window() override;

    /// Shows a message box and waits for it to be closed. It needs no window, and does nothing without a display.
    static void Alert(const std::string& title, const std::string& message);
    /// The box is as wide as its longest line, so the message is broken at its blanks into lines that fit a small
    /// screen, and begins with a capital. A longer word gets a line of its own.
    static std::string AlertLines(std::string_view message);

    void SetIcon(const Bitmap& icon);
    /// Passes on what has happened since the last call, waiting up to that long for something to happen.
    void Pump(Input& input, int waitMilliseconds);

    /// False while the window is minimised or another one has the keyboard.
    bool IsInFront() const { return focused && !minimised; }
    /// The player closed the window, or the process was asked to end.
    bool IsClosing() const { return closing; }

    bool IsVisible() const override { return !minimised; }
    void Present(const DrawList& list) override;

private:
    /// Keeps the video system up until the window and its presenter are gone.
    struct Video {
        Video();
        ~Video();
    };

    void Handle(const SDL_WindowEvent& event, Input& input);
    void Measure();
    void FollowTextEntry(const std::optional<Rect>& field);

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<Presenter> presenter;
    /// The window system counts in points, which on a dense screen are larger than pixels.
    Affine pointsToCanvas;
    std::optional<Rect> textEntry;
    bool focused = true;
    bool minimised = false;
    bool closing = false;
};

} // namespace kestrun
