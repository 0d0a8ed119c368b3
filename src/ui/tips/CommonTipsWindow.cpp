/*
 * Runs a confirm dialog in two steps. The open arguments set the message and choose which buttons
 * show; `setConfig` then stores the callbacks and fills the cost list, so it has to follow the
 * opening. The confirm and cancel buttons both close the window before their callback runs. The
 * resources variant goes through the same steps and adds a second list.
 */
#include "ui/tips/CommonTipsWindow.h"

#include "engine/ui/FillCells.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "items/cells/MaterialBgItem.h"
#include "items/cells/MaterialCostItem.h"

namespace kestrun {

REGISTER_CLASS(CommonTipsWindow);
REGISTER_CLASS(CommonTipsResourcesWindow);

void CommonTipsWindow::Bind(Binder& layout) {
    layout.Field("txtDesc", txtDesc);
    layout.Field("btnConfirm", btnConfirm);
    layout.Field("btnCancel", btnCancel);
    layout.Field("close", btnClose);
    layout.Field("listCost", listCost);
    layout.Field("costItem", costItem);
    layout.Click("btnConfirm", this, [this] { CloseAndCall(confirmCallBack); });
    layout.Click("btnCancel", this, [this] { CloseAndCall(cancelCallBack); });
}

void CommonTipsWindow::OnOpenWith(const ObjectArray& objs) {
    txtDesc->SetText(WithLineBreaks(objs.Get<std::string>(0)));
    btnConfirm->SetActive(objs.Get<bool>(1));
    btnCancel->SetActive(objs.Get<bool>(2));
    btnClose->SetActive(objs.Get<bool>(3));
}

void CommonTipsWindow::setConfig(Callback<> confirm, Callback<> cancel, std::string_view costMaterials) {
    confirmCallBack = std::move(confirm);
    cancelCallBack = std::move(cancel);
    FillCells(costItem, ParseMaterialList(costMaterials), &MaterialCostItem::Show);
    // Without a cost text the whole list node is hidden, not just left without cells.
    listCost->SetActive(!costMaterials.empty());
}

// `call` is a copy, so it stays intact even if closing or the call itself leads to a `setConfig`
// that overwrites the members.
void CommonTipsWindow::CloseAndCall(Callback<> call) {
    OnClickClose();
    call();
}

void CommonTipsResourcesWindow::Bind(Binder& layout) {
    CommonTipsWindow::Bind(layout);
    layout.Field("listResources", listResources);
    layout.Field("materialItem", materialItem);
}

// Hides the base method, which isn't virtual: a call through a `CommonTipsWindow` reference takes
// the shorter form and leaves the resource list untouched.
void CommonTipsResourcesWindow::setConfig(Callback<> confirm, Callback<> cancel, std::string_view costMaterials,
                                          const Resources& resources) {
    CommonTipsWindow::setConfig(std::move(confirm), std::move(cancel), costMaterials);
    FillCells(materialItem, resources,
              [](MaterialBgItem& cell, const auto& resource) { cell.SetInfo(resource.first, resource.second); });
    listResources->SetActive(!resources.empty());
}

} // namespace kestrun
