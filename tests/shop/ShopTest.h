#pragma once

#include "frame/save/SaveMgr.h"
#include "frame/time/GameTimeMgr.h"
#include "items/MaterialsMgr.h"
#include "items/RewardMgr.h"
#include "progression/ProgressionTest.h"
#include "tables/keys/storeCfg.h"
#include "ui/framework/UIManager.h"

namespace kestrun {

/// The game with short cuts for buying and for waiting.
class ShopTest : public ProgressionTest {
protected:
    static std::int64_t Held(const std::string& id) { return MaterialsMgr::GetNum(id); }
    /// As after a payment.
    static void Grant(storeCfgKey goods) {
        RewardMgr::ObtainRewards(goods, ItemPlayType::Default, true);
        UIManager::CloseAllUI();
    }
    /// Lets the daily resets notice.
    void PassDays(int days) {
        MoveClock(days * day);
        GameTimeMgr::Instance().InvokeAll();
    }
    /// How much more of a material the player holds after the action.
    static std::int64_t Gain(const std::string& id, const auto& action) {
        const std::int64_t before = Held(id);
        action();
        UIManager::CloseAllUI();
        return Held(id) - before;
    }
};

} // namespace kestrun
