#pragma once

#include "frame/Singleton.h"

namespace kestrun {

enum class storeCfgKey;

/// Where every real-money purchase starts. The goods are delivered by PlatfromAPI once the host reports the payment.
class PayMgr final : public SingletonBase<PayMgr> {
public:
    /// Opens the choice of wallet.
    void BuyGoods(storeCfgKey goods);
};

} // namespace kestrun
