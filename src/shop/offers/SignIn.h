#pragma once

#include "items/MaterialNumModel.h"

namespace kestrun {

/// The daily sign-in: one claim for each date of the device, along a cycle of seven days that waits for the player. The
/// first cycle has awards of its own.
class SignIn {
public:
    static constexpr int cycleDays = 7;

    SignIn() = delete;

    /// The day to be claimed next, from 1.
    static int GetSignInNum();
    static bool IsCandSignIn();
    static std::vector<MaterialNumModel> AwardOf(int day);
    /// Claims today's award, doubled after a video. False if it was claimed already.
    static bool Award(bool ad);

private:
    static void SetTodaySignIn();
};

} // namespace kestrun
