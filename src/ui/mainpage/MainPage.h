#pragma once

#include "frame/Singleton.h"

namespace kestrun {

class ChapterItem;
class Image;
class PatrolView;
class Text;

/// The middle page of the main scene: the chosen chapter, the patrol, the road to a fight and the entries of the
/// features. It is enabled while its tab is chosen, and only then do queued windows pop up.
class MainPage final : public Component {
public:
    /// Empty outside the main scene.
    static Ref<MainPage> Instance() { return InstanceSlot<MainPage>(); }

    void Bind(Binder& layout) override;

    /// Shows the chosen chapter, and selects its first level that is not passed.
    void UpdateSelectChapter();

private:
    void WhenCreated() override { InstanceSlot<MainPage>() = this; }
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    void EachFrame() override;

    Routine FinishEnabling();
    void UIEmpty();
    void updateFirstChargeNode();

    void OnPlayerClickCB();
    void onBtnMopUpClick();
    void onQuickPatrolClick();

    Ref<ChapterItem> selectChapter;
    Ref<Image> bgNode;
    Ref<PatrolView> patrol;
    Ref<Text> txtNeedLife;
    Ref<Node> firstChargeNode;
    Ref<Node> objBGEff;
};

} // namespace kestrun
