#pragma once

#include "items/MaterialNumModel.h"
#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class CostItem;
class Text;

/// Offers something for a video or for a material. The opener fills it in and sets both actions; either button closes
/// it.
class VedioConfirmWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;

    void SetInfo(std::string title, std::string tips);
    void UpdateCostMat(const MaterialNumModel& cost);

    Callback<> ClickCall;
    Callback<> MatClickCall;

private:
    void Choose(const Callback<>& call);

    Ref<Text> m_TipsText;
    Ref<Text> m_TitleText;
    Ref<CostItem> m_MatItem;
};

} // namespace kestrun
