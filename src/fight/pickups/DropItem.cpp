/*
 * Carries a pick-up from the pool to its effect. `Place` positions a pooled item and fills it from
 * its row in the materials table; the first touch by the leader hands it back and acts on its id
 * or type. A combat item runs its effects, while a plain material is added to DropedItemManager's
 * collection.
 */
#include "fight/pickups/DropItem.h"

#include "engine/app/Log.h"
#include "engine/physics/Shape.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/pickups/DropedItemManager.h"
#include "fight/pickups/ExpMgr.h"
#include "frame/ObjectPoolMgr.h"
#include "frame/audio/AudioMgr.h"
#include "skills/buffs/SkillPoolFun.h"
#include "tables/MaterialsType.h"
#include "tables/keys/CombatProp.h"
#include "tables/keys/materials.h"

namespace kestrun {

namespace {

/// The combat item that pulls every gem.
constexpr std::string_view magnet = "cbp002";

} // namespace

REGISTER_CLASS(DropItem);

DropItem& DropItem::Place(Vec2 position, const std::string& id, int num) {
    DropItem& item = ObjectPoolMgr::Instance().GetObject(poolPath).Get<DropItem>();
    item.GetNode().SetPosition(position);
    item.updateItem(id, num);
    return item;
}

void DropItem::Bind(Binder& layout) {
    layout.Field("icon", icon);
}

void DropItem::updateItem(const std::string& id, int amount) {
    const auto material = Tables::materials().GetByKey(id);
    materialId = id;
    type = static_cast<MaterialsType>(material.Int(materialsType::materialType));
    icon->picture = Picture::Load(material.Text(materialsType::imgUrl_70x70));
    num = amount;
    // A reused item still has this set from its last pick-up, and OnTriggerEnter would ignore it
    // if it were not cleared here.
    bDeath = false;
}

void DropItem::OnTriggerEnter(Shape& other) {
    // The tag is tested first, so a touch by anything else leaves the flag alone. The exchange
    // lets one touch through and turns later ones away.
    if (!other.HasTag(ActorPlayer::tag) || std::exchange(bDeath, true))
        return;
    Log::Info("DropItem:: 玩家拾取");
    ObjectPoolMgr::Instance().SetObject(poolPath, GetNode());
    // The magnet is matched by id before the type is looked at, so it does not go through
    // UseCombatItem.
    if (materialId == magnet) {
        ExpMgr::Instance().AllExpMoveToPlayer();
    } else if (type == MaterialsType::combatItem) {
        Log::Info("拾取战斗道具");
        UseCombatItem(materialId);
    } else if (type == MaterialsType::weapon) {
        Log::Info("拾取bd");
    } else {
        Log::Info("拾取材料");
        DropedItemManager::Instance().addItem(materialId, num);
        AudioMgr::PlaySFX2D(AudioKey::ShiQuJinBi);
    }
}

void UseCombatItem(const std::string& id) {
    for (const auto& effect : Tables::CombatProp().Entries(id, CombatPropType::effectId))
        SkillPoolFun::ExeEff(effect[0], GameMgr::Instance().actorPlayer, "1", effect.at(1), "0", 0);
}

} // namespace kestrun
