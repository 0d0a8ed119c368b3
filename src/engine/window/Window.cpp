/*
 * Opens the game's window, feeds its events to the input and hands finished draw lists to the
 * presenter. Pump first matches SDL's text entry to the field being edited, then empties the event
 * queue: quit and window events are dealt with here, and the rest go through TranslateInput. That
 * translation needs `pointsToCanvas`, which Measure works out at construction and again whenever
 * the size changes.
 */
#include "engine/window/Window.h"

#include "engine/base/Strings.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/window/InputTranslation.h"
#include "engine/window/Presenter.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cctype>
#include <stdexcept>
#include <utility>

namespace kestrun {
namespace {

/// Leaves room for the title bar.
constexpr float screenShare = 0.92f;
constexpr int minWidth = 225;
constexpr int minHeight = 400;

SDL_Window* OpenWindow(const std::string& title) {
    // These bounds serve if the display's own cannot be had.
    SDL_Rect screen{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &screen);
    // The smaller ratio makes both sides fit. For a canvas of 400 by 800 on a screen of 1280 by
    // 720, the ratios are 3.2 and 0.9, the scale is 0.828 and the window 331 by 663.
    const float scale = screenShare * std::min(screen.w / Viewport::canvasWidth, screen.h / Viewport::minCanvasHeight);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         FloorToInt(Viewport::canvasWidth * scale), CeilToInt(Viewport::minCanvasHeight * scale),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window)
        throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    return window;
}

} // namespace

Window::Video::Video() {
    // The hints are set before the video system starts, so that they are in force when it does.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Lets long compositions arrive whole, as the SDL_TEXTEDITING_EXT events that TranslateInput
    // understands.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // This also turns SIGINT and SIGTERM into quit events.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("There is no display to open a window on: {}", SDL_GetError()));

    // Without a display the library falls back, silently, on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        // Done by hand, because a constructor that throws gets no destructor call.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on. Start the game from a desktop.");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The presenter is built from the window and must go before it, so `window` has to be declared
// ahead of `presenter`. The window opens hidden and is shown once it is set up.
Window::Window(const std::string& title)
    : window(OpenWindow(title), SDL_DestroyWindow), presenter(Presenter::For(window.get())) {
    SDL_SetWindowMinimumSize(window.get(), minWidth, minHeight);
    // An input method that is listening would swallow the keys that steer.
    SDL_StopTextInput();
    SDL_ShowWindow(window.get());
    Measure();
}

Window::~Window() = default;

void Window::Alert(const std::string& title, const std::string& message) {
    // The box has no parent, so it does not depend on an open window.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), AlertLines(message).c_str(), nullptr);
}

std::string Window::AlertLines(std::string_view message) {
    constexpr std::size_t lineLength = 60;
    std::string lines;
    std::size_t lineStart = 0;
    for (const std::string& word : SplitWords(message)) {
        // The 1 is the space before the word: 55 characters and a word of 4 make 60 and fit, while
        // a word of 5 starts a new line. A word longer than a line stays whole on its own line,
        // with no empty line before it.
        if (lines.size() > lineStart && lines.size() - lineStart + 1 + word.size() > lineLength) {
            lines += '\n';
            lineStart = lines.size();
        } else if (lines.size() > lineStart) {
            lines += ' ';
        }
        lines += word;
    }
    // The message also follows the program's name on the error stream, and so begins in lower case.
    if (!lines.empty())
        lines[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(lines[0])));
    return lines;
}

void Window::SetIcon(const Bitmap& icon) {
    // SDL copies the pixels, so the surface may be a temporary.
    SDL_SetWindowIcon(window.get(), SurfaceOf(icon).get());
}

// Key releases are pushed even when the window is not in front, so that a key held while the focus
// leaves does not stay down.
void Window::Pump(Input& input, int waitMilliseconds) {
    FollowTextEntry(input.textEntry);
    SDL_Event event;
    // Only the first event is waited for; after it, the loop takes what is already queued and
    // stops.
    for (int found = SDL_WaitEventTimeout(&event, waitMilliseconds); found; found = SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT)
            closing = true;
        else if (event.type == SDL_WINDOWEVENT)
            Handle(event.window, input);
        else if (std::optional<InputEvent> translated = TranslateInput(event, pointsToCanvas)) {
            // Frames stand still meanwhile, so hovering and scrolling would pile up and arrive all at once.
            if (IsInFront() || translated->kind == InputEvent::Kind::KeyUp)
                input.Push(std::move(*translated));
        }
    }
}

void Window::Present(const DrawList& list) {
    presenter->Present(list);
}

void Window::Handle(const SDL_WindowEvent& event, Input& input) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Measure();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused = false;
        // The release may go to another window, so the press is cancelled here and ends without a
        // click.
        input.Push({InputEvent::Kind::PointerCancel});
        break;
    }
    // Read from the window after each of its events, which covers minimising, hiding and restoring
    // without a case for each.
    minimised = SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::Measure() {
    SDL_Point points;
    SDL_Point pixels;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    SDL_GetWindowSizeInPixels(window.get(), &pixels.x, &pixels.y);
    viewport = Viewport::Fit(pixels.x, pixels.y);
    // Mouse positions come in points and drawing is in pixels. A window 400 points and 800 pixels
    // wide has a density of 2, so point 100 becomes pixel 200 and then goes to the canvas. The
    // lower limit of 1 avoids dividing by zero.
    const float density = static_cast<float>(pixels.x) / std::max(points.x, 1);
    pointsToCanvas = viewport.CanvasToPixels().Inverse() * Affine::From({}, 0, {density, density});
}

void Window::FollowTextEntry(const std::optional<Rect>& field) {
    // SDL is called only when the field appears, moves or goes, not on each frame.
    if (std::exchange(textEntry, field) == field)
        return;
    if (!field)
        return SDL_StopTextInput();
    // The field is in canvas units and SDL wants points, so this takes the inverse of the way that
    // mouse positions come in.
    const Rect points = BoundsOf(pointsToCanvas.Inverse(), *field);
    const SDL_Rect area{RoundToInt(points.min.x), RoundToInt(points.min.y), RoundToInt(points.Size().x),
                        RoundToInt(points.Size().y)};
    SDL_SetTextInputRect(&area);
    // A field that merely moved needs only the new rectangle, as text input is already running.
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
}

} // namespace kestrun
