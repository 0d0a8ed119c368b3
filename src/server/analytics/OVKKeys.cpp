/*
 * Turns analytics enumerators into the names used for store keys and user properties. Each
 * function builds its list once, on the first call, and picks the name by position, so the words
 * must stay in the order of the enum's values.
 */
#include "server/analytics/OVKKeys.h"

#include "tables/NameList.h"

namespace kestrun {

std::string NameOf(OVKBoardStepKey step) {
    static const NameList names(
        "OVKBoardStepKey",
        "TanChuShiMing ShiMingChengGong KaiShiJiaZai JiaZaiChengGong ShouCiYiDong ShouCiTanKuang XuanZeJiNeng "
        "ShouCiJiShaQiangDi KaiQiBaoXiang DianJiZhiJieLingQu GuanKanShiPingLingQuBaoXiang "
        "GuanKaChengGongShiBai QianDaoIcon RiChangIcon ZhangJieJiangLiIcon XinShouLiBaoIcon "
        "YongJiuQuGuangGaoIcon ShangChengIcon BiNanSuoIcon JinHuaIcon KaiShiYouXiIcon");
    // Steps count from 1 and the list from 0: step 1 gives index 0, "TanChuShiMing".
    return names.Name(static_cast<int>(step) - 1);
}

std::string NameOf(OVK_User_Property property) {
    static const NameList names(
        "OVK_User_Property",
        "account_id device_id channel phone email register_time first_login_time last_login_time "
        "first_pay_time last_pay_time total_revenue total_login total_exposure_video tolal_click_video "
        "total_show_video total_close_video total_show_insertads total_close_insertads total_reward_video "
        "total_over_video total_loadfail_video total_loadfail_insertads total_ad_num current_gem current_coin "
        "current_energy boosters_chips boosters_cells role_max_grade role_max_num current_chapter "
        "current_level user_custom_id level_team");
    // Properties count from 0, so unlike the steps they need no shift: value 2 gives "channel".
    return names.Name(static_cast<int>(property));
}

} // namespace kestrun
