/*
 * Works out the state of a repeating cool-down from a start, a period length and the current time.
 * Nothing ticks; each getter calculates afresh. The object has its own copies of start and length,
 * so a change writes both them and the manager's record of the same name.
 */
#include "frame/time/CountDown.h"

#include "frame/time/CountDownTimerManager.h"
#include "frame/time/GameTimeHelper.h"

#include <fmt/format.h>

namespace kestrun {
namespace {

std::int64_t Now() {
    return GameTimeHelper::GetTimeStamp();
}

} // namespace

bool CountDown::IsTimeUp() const {
    return Now() >= StartTime + CoolDownTime;
}

int CountDown::GetCoolDownCount() const {
    return CoolDownTime == 0 ? 0 : static_cast<int>((Now() - StartTime) / CoolDownTime);
}

int CountDown::GetCurrentTime() const {
    // With a start of 1000, a period of 60 and now 1130, two periods have passed and 1000 + 3 * 60
    // - 1130 = 50 seconds are left. On a boundary the result is the full 60, not 0.
    return static_cast<int>(StartTime + (GetCoolDownCount() + std::int64_t{1}) * CoolDownTime - Now());
}

std::string CountDown::GetCurrentTimeMS() const {
    const int left = GetCurrentTime();
    return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

std::string CountDown::GetCurrentTimeHMS() const {
    const int left = GetCurrentTime();
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

float CountDown::Pro() const {
    if (GetCoolDownCount() >= 1 || CoolDownTime == 0)
        return 1;
    return std::min(static_cast<float>(CoolDownTime - GetCurrentTime()) / static_cast<float>(CoolDownTime), 1.f);
}

void CountDown::ResetCoolDownTime(int collDownTime) {
    CountDownTimerManager::Instance().SetCountDownCoolDownTime(Name, collDownTime);
    CoolDownTime = collDownTime;
}

void CountDown::RestarCurrentTime(bool clearTime) {
    // Keeping the part moves the start to where the current period began: 1130 + 50 - 60 = 1120,
    // so the count drops to 0 with 50 seconds still left.
    SetStart(clearTime ? Now() : Now() + GetCurrentTime() - CoolDownTime);
}

void CountDown::PlayEnd() {
    SetStart(Now() - CountDownTimerManager::Instance().GetCountDownCoolDown(Name));
}

void CountDown::DelHouseTime(int house) {
    SetStart(CountDownTimerManager::Instance().GetCountDownStartTime(Name, Now()) - std::int64_t{house} * 3600);
}

void CountDown::SetStart(std::int64_t start) {
    StartTime = start;
    CountDownTimerManager::Instance().SetCountDownStartTime(Name, start);
}

} // namespace kestrun
