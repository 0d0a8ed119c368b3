/*
 * Shows one hero and one monster as bare figures, and switches the hero between attack and walk.
 * Loading makes a full actor from its template, copies only the figure onto a stand and drops the
 * rest. The two play methods set the hero's clip and the effect animator together, and the attack
 * gives back its length so that the caller can time what follows.
 */
#include "progression/patrol/PatrolAniScript.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/app/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "tables/keys/monsterLv.h"

#include <stdexcept>

namespace kestrun {
namespace {

// The effect clip that ends in `walk` runs while the hero's figure is idle, and the one that ends
// in `idle` runs while it walks.
constexpr std::string_view attackClip = "FX_buff_xunluo_walk";
constexpr std::string_view restClip = "FX_buff_xunluo_idle";
constexpr float secondsAfterAttack = 0.01f;

} // namespace

REGISTER_CLASS(PatrolAniScript);

void PatrolAniScript::Bind(Binder& layout) {
    layout.Field("atkAni", atkAni);
    layout.Field("roleNode", roleNode);
    layout.Field("monsterNode", monsterNode);
    layout.Field("deathNode", deathNode);
    layout.Field("backstage", backstage);
}

// The templates are whole actors, which cannot live outside a fight. They are made where no hook runs, and only their
// figure is kept.
Figure& PatrolAniScript::ShowFigureOf(std::string_view path, Node& stand) {
    Node& actor = Instantiate(path, backstage);
    // Called before the search, so that the actor also goes when the throw below is taken. The
    // copy further down still reads it, which counts on `Destroy` not freeing it at once.
    actor.Destroy();
    const Figure* original = actor.FindInChildren<Figure>();
    if (!original)
        throw std::invalid_argument(fmt::format("{} has no figure", path));
    Node& copy = Instantiate(original->GetNode(), stand);
    copy.SetPosition({});
    copy.SetScale(1);
    return copy.Get<Figure>();
}

void PatrolAniScript::loadRole(const std::string& path) {
    if (path == preUrl)
        return;
    roleNode->DestroyChildren();
    preUrl = path;
    role = ShowFigureOf(path, *roleNode);
    role->Play("idle");
}

void PatrolAniScript::loadMonster(std::string_view monsterId) {
    try {
        // Looked up before the stands are cleared, so an id that throws here leaves the last
        // monster standing.
        const auto monster = Tables::monsterLv().GetByKey(monsterId);
        monsterNode->DestroyChildren();
        deathNode->DestroyChildren();
        ShowFigureOf(monster.Text(monsterLvType::imgUrl), *monsterNode);
        Instantiate(monster.Text(monsterLvType::deathAnim), deathNode);
    } catch (const std::exception& failure) {
        Log::Error("怪物贴图配置错误: monsterLv表:{}  {}", monsterId, failure.what());
    }
}

float PatrolAniScript::playPatrolAtkAni() {
    if (role)
        role->Play("idle");
    atkAni->Play(attackClip);
    return atkAni->ClipLength(attackClip) + secondsAfterAttack;
}

void PatrolAniScript::playPatrolMoveAni() {
    atkAni->Play(restClip);
    if (role)
        role->Play("walk");
}

} // namespace kestrun
