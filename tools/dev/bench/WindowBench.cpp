#include "dev/bench/WindowBench.h"

#include "dev/bench/Meters.h"
#include "dev/drive/GameRun.h"
#include "dev/drive/Script.h"
#include "dev/gallery/Tour.h"
#include "engine/app/Time.h"
#include "engine/scene/Scene.h"
#include "ui/framework/UIManager.h"

#include <map>

namespace kestrun {
namespace {

/// Long enough for a window to enter, and for a list that fills over several frames.
constexpr int openingFrames = 20;

/// Is told of the end of every drawn frame, and books its time to the windows that are opening for the first time.
class OpeningWatch {
public:
    void OnFrame() {
        const double milliseconds = ThreadMilliseconds() - frameEnd;
        // The frame that brings a game or a scene up is loading, whatever window lies over it.
        const bool isLoading = std::exchange(scene, Use<Scene>().Name()) != Use<Scene>().Name() || Time::Frame() <= 1;
        for (const Ref<UIWindowBase> window : UIManager::OpenWindows()) {
            Opening& opening = openings[window->UIName()];
            if (!isLoading && ++opening.frames <= openingFrames)
                opening.slowest = std::max(opening.slowest, milliseconds);
        }
        frameEnd = ThreadMilliseconds();
    }

    std::vector<WindowOpening> SlowestFirst() const {
        std::vector<WindowOpening> sorted;
        for (const auto& [window, opening] : openings)
            sorted.push_back({window, opening.slowest});
        std::ranges::sort(sorted, std::greater(), &WindowOpening::milliseconds);
        return sorted;
    }

private:
    struct Opening {
        int frames = 0;
        double slowest = 0;
    };

    std::map<std::string, Opening> openings;
    std::string scene;
    double frameEnd = ThreadMilliseconds();
};

} // namespace

std::vector<WindowOpening> MeasureWindows() {
    OpeningWatch watch;
    GameRun run({.present = [&watch](const DrawList&) { watch.OnFrame(); }});
    Script script(run);
    for (const TourStop& stop : ReadTour()) {
        script.RunText(stop.script, stop.name);
        script.Player().Step(openingFrames);
    }
    script.Finish();
    return watch.SlowestFirst();
}

} // namespace kestrun
