#pragma once

namespace kestrun {

class App;
class Window;

/// Steps the app at its target frame rate until the window closes or the game asks to quit, and then quits it. While
/// the window is in the background the app is paused and no frames run, as on a phone.
void RunInWindow(App& app, Window& window);

} // namespace kestrun
