/*
 * Turns elapsed time into stamina points through one cool-down, named "Life", which the methods
 * here share. `Regenerate` starts it when stamina is short and credits it on later calls. A
 * spender calls `BeforeSpend`, takes the stamina, and then calls `OnSpent`.
 */
#include "items/Stamina.h"

#include "frame/time/CountDownTimerManager.h"
#include "items/MaterialsMgr.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/commonCfg.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

constexpr const char* countDownName = "Life";

} // namespace

int Stamina::GetMaxLife() {
    // The cast drops the fraction of the bonus: 5.9 adds 5.
    const float bonus = VipMgr::Instance().Addition().GettAddBean(VipEftRewardType::TiLiShangXian).addFixed;
    return Tables::commonCfg().Int(commonCfgKey::A1, commonCfgType::stamina) + static_cast<int>(bonus);
}

std::shared_ptr<CountDown> Stamina::Regenerate() {
    // Negative when rewards have lifted stamina above the maximum: 35 held of 30 gives -5, which
    // counts as full.
    const std::int64_t missing = GetMaxLife() - MaterialsMgr::GetNum(materialsKey::matLife);
    if (missing <= 0)
        return nullptr;

    CountDownTimerManager& timers = CountDownTimerManager::Instance();
    const auto countDown = timers.GetCountDownTimer(countDownName);
    if (countDown)
        Credit(*countDown, missing);
    else
        timers.AddCountDownTimer(countDownName, secondsPerPoint);
    return countDown;
}

void Stamina::BeforeSpend() {
    const std::int64_t missing = GetMaxLife() - MaterialsMgr::GetNum(materialsKey::matLife);
    const auto countDown = CountDownTimerManager::Instance().GetCountDownTimer(countDownName);
    if (missing > 0 && countDown)
        Credit(*countDown, missing);
}

// Expects a positive `missing`. Three periods with two points missing add two, and with no whole
// period passed the cool-down is left alone.
void Stamina::Credit(CountDown& countDown, std::int64_t missing) {
    if (const int periods = countDown.GetCoolDownCount(); periods > 0) {
        MaterialsMgr::AddNum(materialsKey::matLife, static_cast<int>(std::min<std::int64_t>(periods, missing)));
        countDown.RestarCurrentTime(true);
    }
}

void Stamina::OnSpent() {
    if (const auto countDown = CountDownTimerManager::Instance().GetCountDownTimer(countDownName))
        countDown->RestarCurrentTime(false);
}

} // namespace kestrun
