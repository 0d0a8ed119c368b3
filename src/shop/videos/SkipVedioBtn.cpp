/*
 * Opens the gift window for skipping videos, and decides at the start and after each Shopping
 * event whether its button shows.
 */
#include "shop/videos/SkipVedioBtn.h"

#include "engine/scene/Binder.h"
#include "frame/common/GameCommon.h"
#include "frame/events/GlobalEvent.h"
#include "server/analytics/OVKProManager.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/systemId.h"
#include "ui/framework/UIManager.h"

namespace kestrun {

REGISTER_CLASS(SkipVedioBtn);

void SkipVedioBtn::Bind(Binder& layout) {
    std::string feature;
    // Without a key in the layout the button follows skipAd.
    key = layout.Value("key", feature) ? ParseKey<systemIdKey>(feature) : systemIdKey::skipAd;
    layout.Click(".", this, &SkipVedioBtn::OnClick);
}

void SkipVedioBtn::WhenCreated() {
    GlobalEvent::AddEvent(EMCommonEvent::Shopping, {this, &SkipVedioBtn::updateActive});
}

void SkipVedioBtn::updateActive() {
    // This asks NoVedioIsBuy and not IsNoVedio, so a player whose VIP level or card already skips
    // videos still gets the offer. The isShow flag shows the button even before the feature is
    // unlocked.
    SetActive(!VipMgr::Instance().NoVedioIsBuy() &&
              (Tables::systemId().Flag(key, systemIdType::isShow) || GameCommon::SystemUnLcok(key)));
}

void SkipVedioBtn::OnClick() {
    UIManager::OpenUIWindow("NoVedioGiftWindow");
    OVKProManager::Instance().SendOnBoarding(OVKBoardStepKey::YongJiuQuGuangGaoIcon);
}

} // namespace kestrun
