/*
 * Looks up the listed nodes when bound and hides them at the start if the quality setting is 0; a
 * later change of the setting isn't followed here.
 */
#include "ui/widgets/Optimization.h"

#include "engine/scene/Binder.h"
#include "frame/SettingMgr.h"

namespace kestrun {

REGISTER_CLASS(Optimization);

void Optimization::Bind(Binder& layout) {
    std::vector<std::string> ids;
    layout.Value("objHide", ids);
    for (const std::string& id : ids)
        objHide.push_back(layout.Require(id));
}

void Optimization::WhenStarted() {
    if (SettingMgr::Instance().Quality() != 0)
        return;
    for (const Ref<Node>& decoration : objHide) {
        if (decoration)
            decoration->SetActive(false);
    }
}

} // namespace kestrun
