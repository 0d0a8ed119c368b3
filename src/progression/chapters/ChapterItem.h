#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Image;
class LevelTrack;
class Text;

/// The chapter on the main page, where the player picks the level to play or to sweep.
class ChapterItem final : public Component {
public:
    void Bind(Binder& layout) override;

    /// Shows the chapter of this level, and selects its first level that is not passed, or else its last.
    void Init(std::string levelId);
    /// Stores the selection. A level beyond the first that is not passed is refused with a tip.
    void SetLevel(int levelIndex);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnLanguageTypeChange() { Init(lk); }
    /// Follows every recount of the boxes' red dot, so also a claim.
    void RefreshBoxes();

    Ref<Text> txtChapter;
    Ref<Text> txtLevel;
    Ref<Text> txtRecommend;
    Ref<Image> imgMap;
    Ref<LevelTrack> levels;
    std::string lk;
    int chapter = 1;
    /// The highest index that may be selected, which is the number of levels passed.
    int iMaxMovePage = 0;
};

} // namespace kestrun
