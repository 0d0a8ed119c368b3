#pragma once

#include "items/MaterialNumModel.h"
#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Button;
class MaterialBgItem;
class MaterialCostItem;
class Text;

/// Sweeps the selected level: pays its drops at once for its stamina and a ticket, or three times as much after a
/// video. The main page opens it only for a level that is passed.
class MopUpWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;

private:
    void OnAwardClickCB();
    void OnAdAwardClickCB();
    /// Relies on the buttons to have checked the costs.
    void getReward(int times);

    Ref<MaterialBgItem> materialItem;
    Ref<MaterialCostItem> materialCostItem;
    Ref<Button> btnAdAward;
    Ref<Button> btnMop;
    Ref<Text> txtLevel;
    Ref<Text> txtLeftTime;
    MaterialCounts costDic;
};

} // namespace kestrun
