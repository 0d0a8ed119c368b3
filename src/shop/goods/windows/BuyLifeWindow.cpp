/*
 * Shows the video offer and the gem offer, and carries out the one that the player picks. OnOpen
 * fills both halves from newly read offers, and a click reads its offer again instead of keeping
 * the one shown. Both ways end in Take, which closes the window on success.
 */
#include "shop/goods/windows/BuyLifeWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "shop/goods/StaminaOffer.h"
#include "shop/videos/ADMgr.h"
#include "tables/keys/adConfig.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

constexpr int leftTodayText = 69;
constexpr int noVideosLeftText = 955;
constexpr int noPurchasesLeftText = 956;

} // namespace

REGISTER_CLASS(BuyLifeWindow);

// The id completes the node names: "AD" binds txtADCount, txtADLast and btAD.
void BuyLifeWindow::Half::Bind(Binder& layout, const std::string& id) {
    layout.Field("txt" + id + "Count", count);
    layout.Field("txt" + id + "Last", left);
    layout.Field("bt" + id, button);
}

void BuyLifeWindow::Half::Show(const StaminaOffer& offer, int usedUpText) {
    count->SetText(std::to_string(offer.stamina));
    button->SetInteractable(offer.IsAvailable());
    if (!offer.IsAvailable())
        left->SetText(LanguageMgr::GetValue(usedUpText));
    else
        left->SetText(offer.Left() ? LanguageMgr::Format(leftTodayText, *offer.Left()) : "");
}

void BuyLifeWindow::Bind(Binder& layout) {
    video.Bind(layout, "AD");
    gems.Bind(layout, "Cash");
    layout.Field("btCash/price", txtCash);
    layout.Field("btCash/priceIcon", imgConsume);
    layout.Click("btAD", this, &BuyLifeWindow::OnADClickCB);
    layout.Click("btCash", this, [this] { Take(StaminaOffer::ForGems()); });
}

void BuyLifeWindow::OnOpen() {
    video.Show(StaminaOffer::ForVideo(), noVideosLeftText);
    const StaminaOffer offer = StaminaOffer::ForGems();
    gems.Show(offer, noPurchasesLeftText);
    imgConsume->SetPicture(Tables::materials().Text(offer.price.Key, materialsType::imgUrl_70x70));
    txtCash->SetText(std::to_string(offer.price.Num));
}

void BuyLifeWindow::OnADClickCB() {
    // Tested before the video starts, so that the player does not watch one for a used-up offer.
    if (StaminaOffer::ForVideo().IsAvailable())
        ADMgr::Instance().ShowForReward(adConfigKey::ad010, {this, [this] { Take(StaminaOffer::ForVideo()); }});
}

void BuyLifeWindow::Take(const StaminaOffer& offer) {
    // The offer is taken before the window is looked at, so the stamina is paid even if the window
    // has closed meanwhile. If the offer fails, the window stays open.
    if (offer.Take() && IsOpen())
        OnClickClose();
}

} // namespace kestrun
