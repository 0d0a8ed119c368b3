/*
 * Subscribes to the Shopping event and hands a purchase to the manager concerned, by the goods key
 * in the event's first argument. Goods without a case need nothing from here.
 */
#include "shop/goods/PurchaseEffects.h"

#include "frame/events/GlobalEvent.h"
#include "shop/offers/FirstChargeMgr.h"
#include "shop/offers/SafeBox.h"
#include "shop/pass/PassPortMgr.h"
#include "tables/keys/storeCfg.h"

namespace kestrun {

void PurchaseEffects::Init() {
    GlobalEvent::AddEvent(EMCommonEvent::Shopping, {this, &PurchaseEffects::OnShopping});
}

void PurchaseEffects::OnShopping(const ObjectArray& args) {
    switch (args.Get<storeCfgKey>(0)) {
    case storeCfgKey::Passport001:
        // Runs before the event goes out, so that its listeners find the purchase already handled.
        PassPortMgr::Instance().onBuy();
        GlobalEvent::DispatchEvent(EMPassPort::updateBuyView);
        break;
    case storeCfgKey::firstPay001:
        FirstChargeMgr::Instance().onBuy();
        break;
    case storeCfgKey::safeBox001:
    case storeCfgKey::safeBox002:
        SafeBox::PayOut();
        break;
    default:
        break;
    }
}

} // namespace kestrun
