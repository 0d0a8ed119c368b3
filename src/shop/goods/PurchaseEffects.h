#pragma once

#include "frame/Singleton.h"

namespace kestrun {

class ObjectArray;

/// Puts the pass, the first charge and the safe box into effect when their goods are granted. It listens from start-up
/// on, ahead of every window, because a payment may be reported after a restart and a gift code needs no window.
class PurchaseEffects final : public Singleton<PurchaseEffects> {
public:
    void Init() override;

private:
    void OnShopping(const ObjectArray& args);
};

} // namespace kestrun
