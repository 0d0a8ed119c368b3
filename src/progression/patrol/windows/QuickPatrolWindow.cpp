/*
 * Previews the income of the fixed span and pays it once a video has been shown. The amounts on
 * show are worked out at opening, while the payment asks `PatrolMgr` to collect anew when the
 * callback runs.
 */
#include "progression/patrol/windows/QuickPatrolWindow.h"

#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/common/Common.h"
#include "items/cells/MaterialItem.h"
#include "progression/patrol/windows/PatrolCells.h"
#include "shop/videos/ADMgr.h"
#include "shop/videos/AdConfigBean.h"

namespace kestrun {
namespace {

constexpr int spanText = 392;

} // namespace

REGISTER_CLASS(QuickPatrolWindow);

void QuickPatrolWindow::Bind(Binder& layout) {
    layout.Field("materialItem", materialItem);
    layout.Field("txtDesc", txtDesc);
    layout.Field("txtRemainTimes", txtRemainTimes);
    layout.Field("btnAd", btnAd);
    layout.Click("btnAd", this, &QuickPatrolWindow::onBtnAdClick);
}

void QuickPatrolWindow::OnOpen() {
    const AdConfigBean video(AdIdClass::QuickPatrol);
    ShowPatrolAmounts(materialItem, PatrolMgr::Instance().getPatrolResources(PatrolCollectType::quick));
    // The integer drops any part of an hour, so a span of two and a half hours is shown as 2.
    const int wholeHours = PatrolMgr::QuickPatrolSeconds() / Common::Hour;
    txtDesc->SetText(LanguageMgr::Format(spanText, FormatFixed(wholeHours, 1)));
    // Shows the views left over the most in a day, such as "2/5".
    txtRemainTimes->SetText(fmt::format("{}/{}", video.GetLeftTime(), video.dayMax));
    btnAd->grey = video.IsUsedUp();
}

void QuickPatrolWindow::onBtnAdClick() {
    const auto pay = [this] {
        PatrolMgr::Instance().collectPatrolResources(PatrolCollectType::quick, {}, false, true);
        // The callback runs later than the tap, so the window may have been closed by then.
        if (IsOpen())
            OnClickClose();
    };
    ADMgr::Instance().ShowWithinLimit(AdIdClass::QuickPatrol, {this, pay});
}

} // namespace kestrun
