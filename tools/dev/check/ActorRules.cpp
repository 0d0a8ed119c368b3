/*
 * Compares the actor on each monster template with the class that the first letter of its
 * monsterLv key stands for.
 */
#include "dev/check/ContentCheck.h"
#include "engine/scene/Node.h"
#include "fight/actors/ActorEnemyHunter.h"
#include "tables/keys/monsterLv.h"

#include <map>
#include <typeindex>

namespace kestrun {
namespace {

/// A boss whose template carried another actor could never end the fight.
void CheckMonsterActors(ContentCheck& check) {
    const std::map<char, std::type_index> actorByLetter{{'s', typeid(ActorEnemy)},
                                                        {'f', typeid(ActorEnemyBianFu)},
                                                        {'e', typeid(ActorEnemyElite)},
                                                        {'b', typeid(ActorEnemyBoss)}};
    for (const auto& row : Tables::monsterLv().Rows()) {
        const std::string& path = row.Text(monsterLvType::imgUrl);
        const ActorBase* actor = Specimen(path).TryGet<ActorBase>();
        // typeid sees the object's own class, so an actor derived from the listed one does not
        // pass. A letter missing from the map makes at() throw, which ends this rule;
        // ContentCheck::Run then records the exception's text.
        check.Expect(actor && actorByLetter.at(row.Name().front()) == typeid(*actor), row,
                     path + " must carry the actor that the key's first letter calls for");
    }
}

const ContentRules rules{CheckMonsterActors};

} // namespace

} // namespace kestrun
