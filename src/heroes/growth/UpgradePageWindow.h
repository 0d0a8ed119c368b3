#pragma once

#include "frame/events/GlobalEvent.h"
#include "heroes/HeroInfo.h"
#include "ui/framework/UIWindowBase.h"

#include <array>

namespace kestrun {

class BdUpgradeView;
class EvolveView;
class Image;
class Text;
class UpstageView;

/// Where the player grows a hero: its level, its stars and its own skill piece, each on a tab. Open it with the hero's
/// id. Its arrows step through the roster, which it sorts by quality.
class UpgradePageWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpenWith(const ObjectArray& objs) override;
    void OnClose() override;

    /// Also for a window above this one that has borrowed the bar in turn.
    void BorrowCurrencyBar();

private:
    enum class EvolveViewState { upgrade, upstage, bdUpgrade };

    void WhenEnabled() override { BorrowCurrencyBar(); }

    void changeHero(const ObjectArray& args);
    void updateInfos();
    void updateLevel();
    void updateRedpoint();
    void updateView();
    void updatePreNextBtn();
    void Step(int places);
    void OnTabClicked(EvolveViewState tab);
    void onBtnInfoClick();

    SharedHero Hero() const;
    /// The hero's place in the roster, or -1.
    int curIndex() const;

    /// In the order of `EvolveViewState`.
    std::array<Ref<Image>, 3> tabs;
    std::string spSelected;
    std::string spUnSelected;
    Ref<Node> redPointNode;
    Ref<Node> upstageRedPointNode;
    Ref<Node> handNode;
    std::vector<Ref<Node>> effectNode;
    Ref<Node> btnNext;
    Ref<Node> btnPre;
    Ref<Text> txtName;
    Ref<Text> txtLevel;
    Ref<Node> currencyBar;
    Ref<EvolveView> evolveView;
    Ref<UpstageView> upstageView;
    Ref<BdUpgradeView> bdUpgradeView;

    std::vector<EventHandRegisterInfo> subscriptions;
    std::string curHero;
    EvolveViewState state = EvolveViewState::upgrade;
};

} // namespace kestrun
