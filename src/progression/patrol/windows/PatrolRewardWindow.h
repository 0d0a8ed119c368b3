#pragma once

#include "progression/patrol/PatrolMgr.h"
#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class MaterialItem;
class ResourcesItem;
class Text;
struct TimerEvent;

/// Pays what the patrol had earned when the window opened: once, or three times after a video. The main page opens it
/// when the game starts with the income at its cap, and closes it when it collects by itself.
class PatrolRewardWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    void OnClose() override;

private:
    void ShowTime();
    void onBtnNormal() { onGet(1); }
    void onBtnMutli();
    void onGet(int times);

    Ref<MaterialItem> materialItem;
    Ref<ResourcesItem> speedItem;
    Ref<Node> btnMulti;
    Ref<Text> txtTime;
    Ref<Text> txtMaxTime;
    PatrolAmounts resources;
    /// The collection that `resources` count from.
    std::int64_t earnedSince = 0;
    Ref<TimerEvent> timer;
};

} // namespace kestrun
