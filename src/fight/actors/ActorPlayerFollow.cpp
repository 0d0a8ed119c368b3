#include "fight/actors/ActorPlayerFollow.h"

#include "engine/base/Strings.h"
#include "heroes/config/HeroConfigInfo.h"

namespace kestrun {
namespace {

constexpr std::string_view coveringFire = "A500";

} // namespace

REGISTER_CLASS(ActorPlayerFollow);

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
