/*
 * Lets the player choose between Alipay and WeChat Pay for one goods and sends the order to the
 * server. The opener hands the goods over through PayWay, which also fills in the price;
 * confirming reads the toggle, requests the order and slides the sheet away. Opening and closing
 * share bg->touchable: opening sets it, and the first close clears it.
 */
#include "shop/pay/PayWayWindow.h"

#include "engine/base/Strings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/LanguageMgr.h"
#include "server/ServerData.h"
#include "server/host/PlatfromAPI.h"
#include "shop/goods/StoreCfgBean.h"
#include "tables/keys/storeCfg.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {

REGISTER_CLASS(PayWayWindow);

namespace {

constexpr Vec2 belowScreen{0, -605};
constexpr float slideSeconds = 0.2f;
constexpr std::string_view noWeChatText = "pay.noWeChat";

} // namespace

void PayWayWindow::Bind(Binder& layout) {
    layout.Field("bg", bg);
    layout.Field("alipay", toggle1);
    layout.Field("price", txtPrice);
    layout.Click("confirm", this, &PayWayWindow::OnClickConfirmBtn);
}

void PayWayWindow::OnOpen() {
    // Closing clears this flag, so a window that is opened again needs it set, or OnClickClose
    // would return at once.
    bg->touchable = true;
    bg->SetAnchoredPosition(belowScreen);
    bg->TweenAnchoredPosition({}, slideSeconds).SetEase(Ease::InOutSine);
}

void PayWayWindow::OnClose() {
    Tweens::Kill(bg);
}

Routine PayWayWindow::EnterAnim() {
    co_return;
}

Routine PayWayWindow::PauserAnim() {
    co_return;
}

void PayWayWindow::OnClickClose() {
    // A second tap during the slide would place a second order, or close the window twice.
    if (!std::exchange(bg->touchable, false))
        return;
    // The opening slide may still be running and would pull bg the other way.
    Tweens::Kill(bg);
    bg->TweenAnchoredPosition(belowScreen, slideSeconds)
        .SetEase(Ease::OutSine)
        .OnComplete({this, [this] { UIWindowBase::OnClickClose(); }});
}

void PayWayWindow::PayWay(storeCfgKey goods) {
    m_adType = goods;
    txtPrice->SetText("¥" + PriceText());
}

// Serves both the label and the order, so that the price shown is the price requested.
std::string PayWayWindow::PriceText() const {
    return FormatFloat(StoreCfgBean(m_adType).GetPriceInCurrencyType(CashType::Cn));
}

void PayWayWindow::OnClickConfirmBtn() {
    // Nothing is ordered here, and the sheet stays open.
    if (!PlatfromAPI::GetAndroid())
        return;
    if (toggle1->IsOn())
        ServerData::Instance().RequestAliPayOrder(NameOf(m_adType), PriceText(), m_adType);
    else if (PlatfromAPI::Instance().isWXAppInstalled())
        ServerData::Instance().RequestPayOrder(NameOf(m_adType), PriceText(), m_adType);
    else
        GameTopTip::Tips(LanguageMgr::GetNamed(noWeChatText));
    OnClickClose();
}

} // namespace kestrun
