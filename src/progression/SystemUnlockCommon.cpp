/*
 * Takes a feature's key from the layout and shows the node if the table flags it as shown or its
 * unlock condition holds.
 */
#include "progression/SystemUnlockCommon.h"

#include "engine/scene/Binder.h"
#include "frame/common/GameCommon.h"
#include "tables/keys/systemId.h"

namespace kestrun {

REGISTER_CLASS(SystemUnlockCommon);

void SystemUnlockCommon::Bind(Binder& layout) {
    std::string name;
    layout.Value("key", name);
    key = ParseKey<systemIdKey>(name);
}

void SystemUnlockCommon::updateActive() {
    SetActive(Tables::systemId().Flag(key, systemIdType::isShow) || GameCommon::SystemUnLcok(key));
}

} // namespace kestrun
