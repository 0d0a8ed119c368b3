/*
 * Draws a chapter's levels by switching child nodes of each slot, and passes clicks on as level
 * numbers; it stores neither chapter nor progress, so its owner must call the setters again when
 * these change.
 */
#include "progression/chapters/LevelTrack.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "progression/ChapterBoxes.h"

namespace kestrun {

REGISTER_CLASS(LevelTrack);

void LevelTrack::Bind(Binder& layout) {
    layout.Field("slider", slider);
    layout.Fields("level", arrLevel);
    for (int level = 1; level <= std::ssize(arrLevel); ++level)
        arrLevel[level - 1]->Get<Button>().clicked.Add(this, [this, level] { levelClicked(level); });
}

void LevelTrack::ShowBoxes(int chapter, int passedLevels) {
    for (int level = 1; level <= std::ssize(arrLevel); ++level) {
        Node& slot = *arrLevel[level - 1];
        const bool claimed = ChapterBoxes::IsClaimed(chapter, level);
        slot.At("ImageBox").SetActive(!claimed);
        slot.At("ImageBoxOpen").SetActive(claimed);
        // With 2 levels passed, an unclaimed box 2 gets the dot and an unclaimed box 3 does not.
        slot.At("ImageRedPoint").SetActive(!claimed && level <= passedLevels);
    }
}

void LevelTrack::Highlight(int level) {
    for (int other = 1; other <= std::ssize(arrLevel); ++other)
        arrLevel[other - 1]->At("ImageSelect").SetActive(other == level);
}

void LevelTrack::SetProgress(float share) {
    slider->SetValue(share);
}

} // namespace kestrun
