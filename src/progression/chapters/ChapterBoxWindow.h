#pragma once

#include "progression/ChapterBoxes.h"
#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Image;
class LevelTrack;
class MaterialItem;
class ScrollView;
class Text;

/// Pays the first-pass rewards, one box at a time and in level order. With none to claim it shows the next to be won.
class ChapterBoxWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    void OnClose() override;

private:
    void OnAwardClickCB();
    /// Shows what the box of this level of the chapter on show holds.
    void InitAward(int level);

    Ref<Image> imgMap;
    Ref<Text> txtChapter;
    Ref<Text> txtLevelAward;
    Ref<LevelTrack> levels;
    Ref<Node> objBTEnable;
    Ref<Node> objBTDisable;
    Ref<MaterialItem> objItemPrefab;
    Ref<ScrollView> scrollRect;
    AwardState awardState;
};

} // namespace kestrun
