#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class MaterialBgItem;
class ScrollView;
class Slider;
class Text;
class VIPEftItem;
class VIPPageBtn;

/// The player's VIP level, and a page for each level with its privileges and its one-off reward. It opens at the
/// player's own level.
class VipWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    void OnClose() override;

private:
    void RefreshPageBtns();
    void SetPage(int lv);
    void SetInfo(int lv);
    void ShowProgress();
    void ShowPrivileges();
    void ShowReward();
    void RefreshRed();
    void OnRewardBtn();

    Ref<Node> currencyBar;
    Ref<Text> m_CurLv;
    Ref<Text> m_NextLv;
    Ref<Text> m_NextExp;
    Ref<Text> m_GetTips;
    Ref<Slider> m_ProImage;
    Ref<ScrollView> tabs;
    Ref<VIPPageBtn> pageBtn;
    std::vector<Ref<VIPPageBtn>> pageBtns;
    Ref<VIPEftItem> privilege;
    Ref<MaterialBgItem> rewardCell;
    Ref<Node> m_RewardBtn;
    Ref<Node> m_DisRewardBtn;
    /// The level of the page on show.
    int m_CurVipLv = 1;
};

} // namespace kestrun
