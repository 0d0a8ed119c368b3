/*
 * Works out the level that a card offers, and leaves drawing and granting it to the BoxItem on the
 * same node.
 */
#include "fight/windows/WeaponItem.h"

#include "engine/base/ClassRegistry.h"
#include "fight/windows/BoxItem.h"
#include "skills/SkillInfoManager.h"
#include "ui/framework/UIManager.h"

namespace kestrun {

REGISTER_CLASS(WeaponItem);

void WeaponItem::initNew(const std::string& id, int num) {
    if (BoxItem::KindOf(id) != ItemType::marerial) {
        const SkillInfoManager& skills = SkillInfoManager::Instance();
        const int level = skills.getSkillLv(id);
        // Level 3 of 5 offers 4, and level 5 of 5 takes what getChangeLv returns. The caller's
        // `num` survives for a material alone.
        num = level == skills.getMaxLv(id) ? LevelDropManager::Instance().getChangeLv(id, true) : level + 1;
    }
    GetNode().Get<BoxItem>().updateItem({id, num});
}

void WeaponItem::OnClickCB() {
    GetNode().Get<BoxItem>().onClick();
    if (const auto window = UIManager::GetUI("ChooseWeaponWindow"))
        window->OnClickClose();
}

} // namespace kestrun
