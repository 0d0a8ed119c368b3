#pragma once

#include "shop/offers/GiftPacks.h"
#include "shop/offers/windows/OfferWindow.h"

namespace kestrun {

class SectionShopGiftItem;
class Text;

/// Sells a set of gift packs, one to a page. Open it with the index of the first page to show.
class PagedGiftWindow : public OfferWindow {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override { OnOpenWith({0}); }
    void OnOpenWith(const ObjectArray& objs) override;
    /// An index beyond either end gives the page at the other.
    void SetIndex(int index);
    void ChangeIndex(int change) { SetIndex(CurIndex + change); }

protected:
    /// The set to offer; it is kept until the next opening.
    virtual GiftPacks::Keys Offer() const = 0;
    virtual std::string DiscountLine(const std::string& percent) const = 0;

private:
    void Redraw() override { SetIndex(CurIndex); }
    void SetInfo(storeCfgKey key);

    GiftPacks::Keys keys;
    int CurIndex = 0;
    Ref<Node> LeftBtn;
    Ref<Node> RightBtn;
    Ref<SectionShopGiftItem> GiftItem;
    Ref<Node> DisableBtn;
    Ref<Node> BuyBtn;
    Ref<Text> DiscountText;
};

/// The hero packs of the set that is in force when it opens.
class HeroGiftWindow final : public PagedGiftWindow {
private:
    GiftPacks::Keys Offer() const override { return GiftPacks::HeroSet(); }
    std::string DiscountLine(const std::string& percent) const override;
};

/// The chapter packs. Only an offer pop-up opens it; the shop sells them too.
class SectionGiftWindow final : public PagedGiftWindow {
private:
    GiftPacks::Keys Offer() const override { return GiftPacks::SectionSet(); }
    std::string DiscountLine(const std::string& percent) const override;
};

} // namespace kestrun
