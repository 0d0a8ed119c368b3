#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class HeroAnimItem;
class Image;
class MaterialBgItem;
class ObjectArray;
class StoreCfgBean;
class Text;
class VipExpItem;
class Widget;
enum class storeCfgKey;

/// Shows and sells one gift pack, in the shop and in the gift windows. Its attribute `goods` names the pack, and
/// `unlock` a level that must be passed first, as in "L01-3-5". It hides itself when it is drawn on a day on which the
/// pack is not sold. A layout may leave out any part but the rewards and the button "buy".
class SectionShopGiftItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetInfo(storeCfgKey key);
    void Refresh();
    bool CheckShow() const;
    /// Lights the marker of the page that the cell is on.
    void SetPageTips(int num);

    storeCfgKey Goods() const { return m_key; }
    const std::vector<Ref<MaterialBgItem>>& RewardCells() const { return rewardCells; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void BuyCall(const ObjectArray& args);
    void ShowPicture(const StoreCfgBean& goods);
    void RefreshTime();
    Routine CountDown();
    void OnClick();

    storeCfgKey m_key{};
    std::string m_UnlockStrs;
    Ref<Text> m_TitleText;
    Ref<Text> m_LifeTime;
    Ref<Text> m_BtnText;
    Ref<Text> m_showPriceText;
    Ref<Text> m_suppervalue;
    Ref<VipExpItem> vipExpItem;
    Ref<Image> picture;
    Ref<HeroAnimItem> hero;
    Ref<Widget> buyButton;
    Ref<Node> lock;
    Ref<MaterialBgItem> rewardCell;
    std::vector<Ref<MaterialBgItem>> rewardCells;
    std::vector<Ref<Node>> PageTips;
};

} // namespace kestrun
