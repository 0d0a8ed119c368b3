/*
 * Turns a row of the `jump` table into a name to show and, at each jump, a fresh jumper made from
 * its class name.
 */
#include "ui/jumpers/JumpInfo.h"

#include "engine/scene/Scene.h"
#include "frame/LanguageMgr.h"
#include "frame/startup/GameInit.h"
#include "tables/keys/jump.h"
#include "ui/framework/UIManager.h"

namespace kestrun {

JumpInfo::JumpInfo(jumpKey key) : Key(key), JumpName(LanguageMgr::GetNamed(Tables::jump().Text(key, jumpType::name))) {}

bool JumpInfo::IsPossible() {
    return Use<Scene>().Name() == GameInit::strMainScene;
}

void JumpInfo::DoJump() const {
    UIManager::CloseAllUI();
    const std::string& jumper = Tables::jump().Text(Key, jumpType::jumpclass);
    // A row without a class still closes the windows, and nothing follows.
    if (!jumper.empty())
        ClassRegistry::Make<BaseJumper>(jumper)->Jump(Key);
}

} // namespace kestrun
