#pragma once

#include "engine/base/OrderedMap.h"
#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class MaterialBgItem;
class MaterialCostItem;
class Text;

/// Asks the player to confirm, and may list what that costs. Open it with the message and three flags, for the confirm,
/// cancel and close buttons; then call `setConfig`:
///
///     UIManager::OpenUIWindow<CommonTipsWindow>({message, true, true, false})->setConfig({this, &Hub::OnConfirmed});
class CommonTipsWindow : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpenWith(const ObjectArray& objs) override;

    /// The callbacks run after the window has closed. `costMaterials` is a material list text.
    void setConfig(Callback<> confirm, Callback<> cancel = {}, std::string_view costMaterials = {});

private:
    void CloseAndCall(Callback<> call);

    Ref<Text> txtDesc;
    Ref<Node> btnConfirm;
    Ref<Node> btnCancel;
    Ref<Node> btnClose;
    Ref<Node> listCost;
    Ref<MaterialCostItem> costItem;
    Callback<> confirmCallBack;
    Callback<> cancelCallBack;
};

/// The same dialog with a list of what the player will get.
class CommonTipsResourcesWindow final : public CommonTipsWindow {
public:
    using Resources = OrderedMap<std::string, std::int64_t>;

    void Bind(Binder& layout) override;
    void setConfig(Callback<> confirm, Callback<> cancel, std::string_view costMaterials, const Resources& resources);

private:
    Ref<Node> listResources;
    Ref<MaterialBgItem> materialItem;
};

} // namespace kestrun
