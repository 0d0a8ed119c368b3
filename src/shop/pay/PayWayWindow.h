#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Text;
class Toggle;
class Widget;
enum class storeCfgKey;

/// The sheet on which the player chooses a wallet for one goods. Confirming places the order.
class PayWayWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    void OnClose() override;
    Routine EnterAnim() override;
    Routine PauserAnim() override;
    void OnClickClose() override;

    void PayWay(storeCfgKey goods);

private:
    void OnClickConfirmBtn();
    std::string PriceText() const;

    Ref<Widget> bg;
    /// On for Alipay; WeChat Pay is chosen whenever it is off.
    Ref<Toggle> toggle1;
    Ref<Text> txtPrice;
    storeCfgKey m_adType{};
};

} // namespace kestrun
