#pragma once

#include <memory>

struct SDL_Window;

namespace kestrun {

class DrawList;

/// Puts draw lists into a window, which must outlive it.
class Presenter {
public:
    /// Uses the graphics card where there is one, and the processor otherwise.
    static std::unique_ptr<Presenter> For(SDL_Window* window);

    virtual ~Presenter() = default;
    virtual void Present(const DrawList& list) = 0;
};

} // namespace kestrun
