#pragma once

#include "frame/Singleton.h"

namespace kestrun {

/// Which levels of the main line are passed, and which one the main page has selected. It keeps nothing itself: every
/// answer is read from the save. A number counts from 1, an index from 0.
class LevelMgr final : public Singleton<LevelMgr> {
public:
    bool IsPass(int chapter, int level) const;
    /// The levels passed in a row from the chapter's first.
    int GetChapterPassLevel(int chapterIndex) const;
    /// The index of the first chapter that is not complete, or else of the last.
    int GetMaxPassChapter() const;
    /// The levels passed in that chapter, so 0 just after a chapter is completed.
    int GetMaxPassChapter_MaxPassLevel() const;

    // The selection as numbers.
    int GetSelectChapter() const;
    int GetSelectLevel() const;
    std::string GetSelectedLevelId() const;

    // The selection as the stored indexes.
    int GetChoseChapter() const;
    int GetChoseLevel() const;
    void SetChoseChapter(int chapterIndex);
    void SetChoseLevel(int levelIndex);

    /// For every win and sweep. A first pass also moves the selection on. `type` is the level mode, "L01".
    void PassLevel(std::string_view type, int chapter, int level);

private:
    void SelectLevelAfter(std::string_view type, int chapter, int level);
};

} // namespace kestrun
