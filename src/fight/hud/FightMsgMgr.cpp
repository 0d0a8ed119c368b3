#include "fight/hud/FightMsgMgr.h"

#include "engine/scene/Binder.h"
#include "fight/actors/DamageInfo.h"
#include "fight/hud/FightMsg.h"
#include "frame/ObjectPoolMgr.h"
#include "frame/SettingMgr.h"

namespace kestrun {

namespace {

/// By `EMBloodColor`: the usual size, and the large one.
constexpr std::string_view templates[][2] = {{"Fight/FightMsgWhite", "Fight/FightMsgWhiteMax"},
                                             {"Fight/FightMsgYellow", "Fight/FightMsgYellowMax"},
                                             {"Fight/FightMsgRed", "Fight/FightMsgRedMax"},
                                             {"Fight/FightMsgGreen", "Fight/FightMsgGreenMax"}};

} // namespace

REGISTER_CLASS(FightMsgMgr);

void FightMsgMgr::Bind(Binder& layout) {
    layout.Field("tranMsgParent", tranMsgParent);
}

void FightMsgMgr::ShowMsg(const DamageInfo& info, Vec2 position) {
    ShowMsg(info.fDamage, info.bloodColor, position);
}

void FightMsgMgr::ShowMsg(float value, EMBloodColor color, Vec2 position) {
    const SettingMgr& settings = SettingMgr::Instance();
    if (!settings.isHurtNumOpen())
        return;
    const std::string_view path = templates[static_cast<int>(color)][settings.FightMsgLevel() != 0];
    ObjectPoolMgr::Instance().GetObject(path).Get<FightMsg>().Show(RoundToInt(value), position);
}

} // namespace kestrun
