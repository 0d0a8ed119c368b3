/*
 * Turns a damage value into a pooled floating number, choosing the template by colour and by the
 * player's size setting.
 */
#include "fight/hud/FightMsgMgr.h"

#include "engine/scene/Binder.h"
#include "fight/actors/DamageInfo.h"
#include "fight/hud/FightMsg.h"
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
    const ObjectPoolMgr::Kind kind = KindOf(color, settings.FightMsgLevel() != 0);
    // The message is told its kind because it hands itself back to the pool when it ends.
    ObjectPoolMgr::Instance().GetObject(kind).Get<FightMsg>().Show(RoundToInt(value), position, kind);
}

// Asks the pool for the kinds once, on the first number shown, and then only indexes the list.
// Colour value 2 and large give 2 * 2 + 1 = 5, the large red one, so the enumerators must count
// from 0 in the order of the rows.
ObjectPoolMgr::Kind FightMsgMgr::KindOf(EMBloodColor color, bool isLarge) {
    if (kinds.empty()) {
        for (const auto& sizes : templates) {
            for (const std::string_view path : sizes)
                kinds.push_back(ObjectPoolMgr::Instance().KindOf(path));
        }
    }
    return kinds[static_cast<std::size_t>(color) * std::size(templates[0]) + isLarge];
}

} // namespace kestrun
