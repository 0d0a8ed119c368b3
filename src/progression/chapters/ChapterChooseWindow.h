#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Image;
class PageScrollView;
class Text;

/// One chapter's page in the chapter window.
class ChapterChooseItem final : public Component {
public:
    void Bind(Binder& layout) override;

    /// `click` runs when the page is tapped while it is the current one.
    void Init(int chapter, Callback<> click);
    void SetState(bool active);

private:
    void OnChoseClickCB();

    Ref<Image> imgMap;
    Ref<Node> objLock;
    Color colLock;
    Callback<> funClick;
    bool bActive = false;
};

/// Pages through the chapters. The selection follows the page on show as long as that chapter has been reached.
class ChapterChooseWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    void OnClose() override;

private:
    void OnPageChanged(int page);

    Ref<ChapterChooseItem> objItem;
    Ref<PageScrollView> levelScrollView;
    Ref<Image> backdrop;
    Ref<Text> txtNumber;
    Ref<Text> txtTitle;
    Ref<Text> txtDescription;
    Ref<Text> txtUnlockDesc;
    Ref<Node> objChooseBT;
    Ref<Node> lockedNote;
    std::vector<Ref<ChapterChooseItem>> vecItem;
    int iOpenChapter = 0;
};

} // namespace kestrun
