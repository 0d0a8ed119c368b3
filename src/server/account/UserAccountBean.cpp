/*
 * Changes the account in memory and, for a logged-in player, stores the id and phone under the
 * keys that GetSaveAccount reads, then refreshes the account-binding red dot.
 */
#include "server/account/UserAccountBean.h"

#include "frame/save/SaveMgr.h"
#include "progression/reddots/RedDotMgr.h"
#include "tables/keys/redDotConfig.h"

namespace kestrun {

void UserAccountBean::Update(bool isVisitor, std::string playerId, std::string phoneNumber) {
    IsVisitor = isVisitor;
    PlayerId = std::move(playerId);
    phone = std::move(phoneNumber);
    if (IsVisitor)
        return;
    SaveMgr::SetString(playerIdKey, PlayerId);
    SaveMgr::SetString(phoneKey, phone);
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Setting_AccountBind);
}

} // namespace kestrun
