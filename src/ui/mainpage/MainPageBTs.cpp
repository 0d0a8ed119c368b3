/*
 * Publishes the main page's button strip as a shared instance, and shows or hides its red point by
 * asking the sign-in, at the start and whenever `CheckSignInRedPoint` is called.
 */
#include "ui/mainpage/MainPageBTs.h"

#include "engine/scene/Binder.h"
#include "frame/Singleton.h"
#include "shop/offers/SignIn.h"

namespace kestrun {

REGISTER_CLASS(MainPageBTs);

Ref<MainPageBTs> MainPageBTs::Instance() {
    return InstanceSlot<MainPageBTs>();
}

void MainPageBTs::Bind(Binder& layout) {
    layout.Field("objSignInRedPoint", objSignInRedPoint);
}

void MainPageBTs::WhenCreated() {
    InstanceSlot<MainPageBTs>() = *this;
}

void MainPageBTs::CheckSignInRedPoint() {
    objSignInRedPoint->SetActive(SignIn::IsCandSignIn());
}

} // namespace kestrun
