/*
 * Moves one gem through its states on each tick: ageing comes first, then a hop or a chase. A pull
 * takes it out of Lying, and it ends as Gone, either faded out or collected. Gone is just a mark
 * here, for the owner of the gems to act on.
 */
#include "fight/pickups/Exp.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Ease.h"
#include "fight/GameMgr.h"
#include "fight/hud/FightSparks.h"
#include "fight/hud/GameUI.h"
#include "frame/audio/AudioMgr.h"
#include "frame/common/Common.h"

namespace kestrun {

namespace {

// In seconds.
constexpr float fadeInTime = 0.05f;
constexpr float fadeOutTime = 0.5f;
constexpr float hopDuration = 0.3f;
// In units a second.
constexpr float afterHopSpeed = 15;
constexpr float magnetSpeed = 25;

} // namespace

REGISTER_CLASS(Exp);

void Exp::Bind(Binder& layout) {
    layout.Field(".", spriteRenderer);
    std::vector<std::string> paths;
    layout.Value("spritesType", paths);
    for (std::size_t i = 0; i < spritesType.size(); ++i)
        spritesType[i] = Picture::Load(paths.at(i));
}

void Exp::Init(std::string_view expType, float lyingDepth, std::optional<float> lifetime) {
    state = State::Lying;
    wasInRange = false;
    depth = lyingDepth;
    timeLeft = lifetime;
    settled = false;
    iExpValue = Common::GetExpValue(expType);
    spriteRenderer->picture = spritesType[expType == "2" ? 1 : expType == "3" ? 2 : 0];
    spriteRenderer->SetAlpha(0);
}

bool Exp::IsWithin(float range, Vec2 point) const {
    // Squares are compared to spare a root. A gem 4 away at depth 3 counts as 5 away, so a range
    // of 5 misses it and a range of 6 reaches it.
    return (GetNode().Position() - point).SquaredLength() + depth * depth < range * range;
}

void Exp::MoveToPlayer(const Node& leader, bool all) {
    if (!IsLying())
        return;
    state = all ? State::Chasing : State::Hopping;
    chaseSpeed = all ? magnetSpeed : afterHopSpeed;
    // A pulled gem must not fade on its way, so its lifetime ends here.
    timeLeft.reset();
    hopStart = GetNode().Position();
    // This is where the leader stood at the pull. Chase makes up for any movement since.
    hopEnd = leader.WorldPosition();
    hopTime = 0;
}

void Exp::IUpdate(float dt) {
    Age(dt);
    if (state == State::Hopping)
        Hop(dt);
    else if (state == State::Chasing)
        Chase(dt);
}

void Exp::Age(float dt) {
    if (settled && !timeLeft)
        return;
    float& alpha = spriteRenderer->color.a;
    if (!timeLeft || (*timeLeft -= dt) > 0) {
        alpha = std::min(alpha + dt / fadeInTime, 1.f);
        settled = alpha == 1;
        return;
    }
    // Ageing must go on if a pull interrupts the fade: with the lifetime gone, alpha then climbs
    // back to full.
    settled = false;
    // The time left runs on below zero: at -0.25 alpha is 0.5, and at -0.5 the gem is gone.
    alpha = Clamp01(1 + *timeLeft / fadeOutTime);
    if (alpha == 0)
        state = State::Gone;
}

void Exp::Hop(float dt) {
    hopTime += dt;
    GetNode().SetPosition(Lerp(hopStart, hopEnd, Eased(Ease::InBack, Clamp01(hopTime / hopDuration))));
    if (hopTime >= hopDuration) {
        state = State::Chasing;
        // A step of 0 moves nothing but tests the distance, so a gem that has landed close enough
        // is collected on this same tick.
        Chase(0);
    }
}

void Exp::Chase(float dt) {
    GameMgr& game = GameMgr::Instance();
    const Vec2 leader = game.traPlayer->WorldPosition();
    GetNode().SetPosition(MoveTowards(GetNode().Position(), leader, chaseSpeed * dt));
    if (Distance(GetNode().Position(), leader) >= game.fCollectDistance)
        return;
    state = State::Gone;
    ++game.mgrResume.iCollectExpCount;
    GameUI::Instance().UpdatePlayerExp(iExpValue);
    FightSparks::Instance().ShowGemTaken(leader);
    AudioMgr::PlaySFX2D(AudioKey::ShiQuJingYan);
}

} // namespace kestrun
