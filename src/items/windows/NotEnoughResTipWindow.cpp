/*
 * Tells the player which material is short and leads to a source of it. `OnOpenWith` takes the key
 * from the first argument and stores it for the later tap on the jump button.
 */
#include "items/windows/NotEnoughResTipWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "items/MaterialModel.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

constexpr int shortageText = 640;

} // namespace

REGISTER_CLASS(NotEnoughResTipWindow);

void NotEnoughResTipWindow::Bind(Binder& layout) {
    layout.Field("txtDesc", txtDesc);
    layout.Field("icon", icon);
    layout.Field("objJump", objJump);
    layout.Click("objJump", this, &NotEnoughResTipWindow::OnJumpClicked);
}

void NotEnoughResTipWindow::OnOpenWith(const ObjectArray& objs) {
    k = objs.Get<materialsKey>(0);
    const MaterialModel material(k);
    icon->SetPicture(material.ImgUrl);
    txtDesc->SetText(LanguageMgr::Format(shortageText, "<color=#FF0000>" + material.Name() + "</color>"));
    // Without a way to get the material, only the message is shown.
    objJump->SetActive(material.CanJump());
}

void NotEnoughResTipWindow::OnJumpClicked() {
    // Closes this window before the jump leads elsewhere.
    OnClickClose();
    MaterialModel(k).Jump();
}

} // namespace kestrun
