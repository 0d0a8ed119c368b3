#include "fight/pickups/ExpMgr.h"

#include "engine/app/Time.h"
#include "engine/base/ClassRegistry.h"
#include "engine/routines/Invocations.h"
#include "engine/scene/Lookahead.h"
#include "fight/GameMgr.h"
#include "fight/UpdateMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/hud/GameUI.h"
#include "fight/pickups/Exp.h"
#include "frame/ObjectPoolMgr.h"

namespace kestrun {

namespace {

/// Seconds between two tests of the leader's range.
constexpr float collectInterval = 0.1f;

/// A field of gems outgrows the cache, and most of them lie still: the walk fetches the lookups of their handles and
/// the gems some places ahead, but not their nodes, which a lying gem leaves alone.
void FetchAhead(const std::vector<Ref<Exp>>& gems, std::size_t place) {
    constexpr std::size_t gemLead = 16;
    constexpr std::size_t lookupLead = 2 * gemLead;
    if (place + lookupLead < gems.size())
        Prefetch(gems[place + lookupLead].Lookup(), 1);
    if (place + gemLead < gems.size())
        Prefetch(gems[place + gemLead].Get(), sizeof(Exp));
}

} // namespace

REGISTER_CLASS(ExpMgr);

void ExpMgr::WhenStarted() {
    Invocations::InvokeRepeating(collectInterval, collectInterval, {this, &ExpMgr::CollectExp});
}

void ExpMgr::GenarateExp(Vec2 position, std::string_view expType, float depth) {
    if (bStopGenarate)
        return;
    GameMgr& game = GameMgr::Instance();
    const EnvSkill* limit = game.FindEnvSkill(EnvSkill::gemLifetime);
    Exp& gem = ObjectPoolMgr::Instance().GetObject(gemPath).Get<Exp>();
    gem.Init(expType, depth, limit ? std::optional(limit->dicFValue.at(1)) : std::nullopt);
    gem.GetNode().SetPosition(position);
    vecExp.push_back(gem);

    GameMgrResume& counters = game.mgrResume;
    counters.iCurCollectExp += gem.iExpValue;
    counters.fMissionProgress =
        std::min(static_cast<float>(counters.iCurCollectExp) / static_cast<float>(game.iTargetExpCount), 1.f);
    game.AddDropExpCount();
    GameUI::Instance().UpdateLevelPro();
}

void ExpMgr::AllExpMoveToPlayer() {
    const Node& leader = *GameMgr::Instance().traPlayer;
    for (const Ref<Exp> gem : vecExp)
        gem->MoveToPlayer(leader, true);
}

void ExpMgr::CollectExp() {
    if (UpdateMgr::bIsPause() || !GameMgr::bGameRunning())
        return;
    const ActorPlayer& leader = *GameMgr::Instance().actorPlayer;
    const Vec2 centre = leader.Position();
    for (const Ref<Exp> gem : vecExp) {
        const bool wasInRange = gem->wasInRange;
        gem->wasInRange = wasInRange || gem->IsWithin(leader.propertyResult.fCollectRange, centre);
        if (emAGL == EMAGL::jobWaitComplete ? wasInRange : gem->wasInRange)
            gem->MoveToPlayer(leader.GetNode(), false);
    }
}

void ExpMgr::EachFrame() {
    if (!GameMgr::bGameRunning())
        return;
    const float dt = Time::Delta();
    bool anyGone = false;
    for (std::size_t place = 0, count = vecExp.size(); place < count; ++place) {
        FetchAhead(vecExp, place);
        Exp& gem = *vecExp[place];
        gem.IUpdate(dt);
        anyGone = anyGone || gem.IsGone();
    }
    // Only its own tick ends a gem, so most frames have none to take back.
    if (!anyGone)
        return;
    std::erase_if(vecExp, [](Ref<Exp> gem) {
        if (gem->IsGone())
            ObjectPoolMgr::Instance().SetObject(gemPath, gem->GetNode());
        return gem->IsGone();
    });
}

} // namespace kestrun
