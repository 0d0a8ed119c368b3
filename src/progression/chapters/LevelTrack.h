#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Slider;

/// The five levels of a chapter on a progress bar, each with its box; the piece `LevelTrack`. Levels count from 1.
class LevelTrack final : public Component {
public:
    void Bind(Binder& layout) override;

    /// Shows which boxes are open, and marks the closed ones of the first `passedLevels`.
    void ShowBoxes(int chapter, int passedLevels);
    void Highlight(int level);
    /// From 0 to 1.
    void SetProgress(float share);

    Signal<int> levelClicked;

private:
    std::vector<Ref<Node>> arrLevel;
    Ref<Slider> slider;
};

} // namespace kestrun
