#pragma once

#include "items/MaterialNumModel.h"
#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class HeroConfigInfo;
class HeroInfoItem;
class MaterialBgItem;
class ScrollView;
struct HeroInfo;

/// Shows what the player has just been given: a list of materials, or one hero. `RewardMgr` opens it. A second reward
/// gets a window of its own, over the first.
class ObtainRewardWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnClickClose() override;
    void OnClose() override;

    void SetInfo(const std::vector<MaterialNumModel>& rewards);
    void SetInfo(const MaterialNumModel& reward) { SetInfo(std::vector{reward}); }
    void SetInfo(const HeroInfo& hero);
    void SetInfo(const HeroConfigInfo& hero);

    /// Runs once, however the window is closed.
    Callback<> CloseCall;

private:
    void ShowHero(bool isHero);

    Ref<HeroInfoItem> m_HeroInfoItem;
    Ref<Node> m_ItemRoot;
    Ref<ScrollView> list;
    Ref<MaterialBgItem> cell;
};

} // namespace kestrun
