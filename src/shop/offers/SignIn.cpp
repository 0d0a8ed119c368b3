/*
 * Runs the daily sign-in from saved values: the next day of the cycle, a flag for later cycles and
 * two entries for each claimed date. Award checks today's flag, works out the awards, records the
 * claim and then grants them. A missed date changes nothing, so the cycle resumes where it
 * stopped.
 */
#include "shop/offers/SignIn.h"

#include "frame/common/Common.h"
#include "frame/save/SaveMgr.h"
#include "items/RewardMgr.h"
#include "tables/keys/signDesk.h"
#include "tables/keys/signDesk1.h"

namespace kestrun {
namespace {

constexpr std::string_view nextDayKey = "SigninNum";
constexpr std::string_view laterCycleKey = "SigninLoadOther";
// Each is followed by the date.
constexpr const char* claimedPrefix = "SigninDay";
constexpr const char* claimedDayPrefix = "SigninDayAwarded";

constexpr int videoFactor = 2;

} // namespace

int SignIn::GetSignInNum() {
    return SaveMgr::GetInt(nextDayKey, 1);
}

bool SignIn::IsCandSignIn() {
    return !SaveMgr::GetBool(claimedPrefix + Common::GetDateyyyMMdd());
}

std::vector<MaterialNumModel> SignIn::AwardOf(int day) {
    // One digit follows the zero, which suits days 1 to 7.
    const std::string row = "sign0" + std::to_string(day);
    return ParseMaterialList(SaveMgr::GetBool(laterCycleKey) ? Tables::signDesk1().Text(row, signDesk1Type::award)
                                                             : Tables::signDesk().Text(row, signDeskType::award));
}

bool SignIn::Award(bool ad) {
    if (!IsCandSignIn())
        return false;
    // Read before SetTodaySignIn, which moves the day on and, after day 7, switches AwardOf to the
    // other table.
    std::vector<MaterialNumModel> awards = AwardOf(GetSignInNum());
    if (ad)
        for (MaterialNumModel& award : awards)
            award.Num *= videoFactor;
    SetTodaySignIn();
    RewardMgr::ObtainRewards(awards, ItemPlayType::ShowWindowAndPlay);
    return true;
}

void SignIn::SetTodaySignIn() {
    const std::string today = Common::GetDateyyyMMdd();
    const int day = GetSignInNum();
    SaveMgr::SetBool(claimedPrefix + today, true);
    SaveMgr::SetInt(claimedDayPrefix + today, day);
    if (day == cycleDays)
        SaveMgr::SetBool(laterCycleKey, true);
    // Day 3 leads to 4, and day 7 back to 1.
    SaveMgr::SetInt(nextDayKey, day % cycleDays + 1);
}

} // namespace kestrun
