/*
 * Switches between a fixed explanation and a passed text. ShowOwnText sets both nodes each time,
 * so nothing stays visible from an earlier opening.
 */
#include "shop/vip/windows/VipExpTipsWindow.h"

#include "engine/ui/Text.h"

namespace kestrun {

REGISTER_CLASS(VipExpTipsWindow);

void VipExpTipsWindow::Bind(Binder& layout) {
    layout.Field("objConst", objConst);
    layout.Field("txtContent", txtContent);
}

void VipExpTipsWindow::OnOpenWith(const ObjectArray& objs) {
    // The first argument has to be a string.
    txtContent->SetText(objs.Get<std::string>(0));
    ShowOwnText(false);
}

void VipExpTipsWindow::ShowOwnText(bool isOwn) {
    objConst->SetActive(isOwn);
    txtContent->SetActive(!isOwn);
}

} // namespace kestrun
