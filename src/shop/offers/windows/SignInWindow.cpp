/*
 * Draws the day cells and both claim buttons once on opening, and closes after a successful claim
 * instead of redrawing. Both buttons end in Award; the video one gets there only through the
 * callback given to ADMgr.
 */
#include "shop/offers/windows/SignInWindow.h"

#include "engine/ui/Button.h"
#include "shop/offers/SignIn.h"
#include "shop/offers/windows/SignInItem.h"
#include "shop/videos/ADMgr.h"
#include "tables/keys/adConfig.h"
#include "ui/mainpage/MainPageBTs.h"

namespace kestrun {

REGISTER_CLASS(SignInWindow);

void SignInWindow::Bind(Binder& layout) {
    layout.Fields("day", days);
    layout.Field("btAD", btAD);
    layout.Field("btAward", btAward);
    layout.Click("btAD", this, &SignInWindow::OnADClickCB);
    layout.Click("btAward", this, [this] { Award(false); });
}

void SignInWindow::OnOpen() {
    // Days count from 1, in the order in which the layout yields the cells.
    int day = 0;
    for (const Ref<SignInItem>& cell : days)
        cell->Init(++day, SignIn::GetSignInNum());
    btAD->SetInteractable(SignIn::IsCandSignIn());
    btAward->SetInteractable(SignIn::IsCandSignIn());
}

void SignInWindow::OnClose() {
    if (const Ref<MainPageBTs> buttons = MainPageBTs::Instance())
        buttons->CheckSignInRedPoint();
}

void SignInWindow::OnADClickCB() {
    ADMgr::Instance().ShowForReward(adConfigKey::ad014, {this, [this] { Award(true); }});
}

void SignInWindow::Award(bool ad) {
    // If the window has closed by the time the video's callback comes, the award is still made and
    // only the closing is skipped.
    if (SignIn::Award(ad) && IsOpen())
        OnClickClose();
}

} // namespace kestrun
