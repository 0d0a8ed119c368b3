#include "shop/videos/VedioBtn.h"

#include "engine/scene/Binder.h"
#include "server/analytics/OVKProManager.h"
#include "tables/keys/adConfig.h"

namespace kestrun {

REGISTER_CLASS(VedioBtn);

void VedioBtn::Bind(Binder& layout) {
    if (std::string slot; layout.Value("location", slot))
        location = ParseKey<adConfigKey>(slot);
}

Routine VedioBtn::ReportShown() {
    // A button that is hidden again while its window is being made or filled was never seen.
    co_await Wait::FrameEnd();
    OVKProManager& analytics = OVKProManager::Instance();
    analytics.SendEvent("ad_button_show", "ad_id#2.is_ad_light#1",
                        {Tables::adConfig().Text(location, adConfigType::des), analytics.VedioIsReady()});
}

} // namespace kestrun
