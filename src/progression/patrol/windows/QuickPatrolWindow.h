#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class MaterialItem;
class Text;
class Widget;

/// Pays a fixed span of patrol income for a video, a few times a day. The main page opens it only if there is a team.
class QuickPatrolWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;

private:
    void onBtnAdClick();

    Ref<MaterialItem> materialItem;
    Ref<Text> txtDesc;
    Ref<Text> txtRemainTimes;
    Ref<Widget> btnAd;
};

} // namespace kestrun
