/*
 * Passes the goods to the wallet window, which takes the purchase on from there.
 */
#include "shop/pay/PayMgr.h"

#include "shop/pay/PayWayWindow.h"
#include "ui/framework/UIManager.h"

namespace kestrun {

REGISTER_CLASS(PayMgr);

void PayMgr::BuyGoods(storeCfgKey goods) {
    UIManager::OpenUIWindow<PayWayWindow>()->PayWay(goods);
}

} // namespace kestrun
