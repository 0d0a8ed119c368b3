#include "fight/actors/ActorPlayerFollow.h"

#include "engine/base/Strings.h"
#include "engine/scene/Binder.h"
#include "heroes/config/HeroConfigInfo.h"

namespace kestrun {
namespace {

constexpr std::string_view coveringFire = "A500";
/// Heroes are taller than the chain's links are long, so they are drawn this far to its left and right in turn.
constexpr float sidestep = 0.52f;

} // namespace

REGISTER_CLASS(ActorPlayerFollow);

void ActorPlayerFollow::Bind(Binder& layout) {
    layout.Field("stand", stand);
}

void ActorPlayerFollow::TakePlace(int index) {
    iFollowIndex = index;
    GetNode().name = "Follow_" + std::to_string(index);
    stand->SetPosition({index % 2 == 0 ? sidestep : -sidestep, stand->Position().y});
}

void ActorPlayerFollow::Init(const ActorInfo& actorInfo) {
    tranMsgPos = GetNode();
    for (const std::string& entry : Split(LoadHero(actorInfo).teamSkill, ';')) {
        if (Contains(entry, coveringFire)) {
            const std::vector<std::string> fields = Split(entry, ',');
            fCD = ParseFloat(fields.at(1));
            fDuration = ParseFloat(fields.at(2));
            break;
        }
    }
    ActorBase::Init(actorInfo);
    PlayerAnim("idle");
    GiveInitialWeapon();
}

} // namespace kestrun
