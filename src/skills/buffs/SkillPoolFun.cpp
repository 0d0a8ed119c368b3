/*
 * Maps effect ids to functions that change an actor, and runs them by chance. `Init` joins each
 * function with its visual from the `skillPool` table, so that `ExeEff` needs only a lookup, a
 * roll and a call. The functions share one signature and take their figures from the `EffectCall`;
 * they add a timed property, change hit points or hand the actor a buff.
 */
#include "skills/buffs/SkillPoolFun.h"

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "skills/buffs/Buffs.h"
#include "tables/keys/skillPool.h"

#include <limits>
#include <unordered_map>

namespace kestrun {
namespace {

using Visual = EffectMgr::EffectPlayInfo;
using SkillPoolFunDelegate = void (*)(ActorBase&, const EffectCall&, const Visual&);

constexpr std::string_view critSource = "buff220";

// Keeps an id known without an effect; an id missing from the table would be logged as an error.
void Nothing(ActorBase&, const EffectCall&, const Visual&) {}

template <class Buff>
void Give(ActorBase& ac, const EffectCall& call, const Visual& visual) {
    // A held buff would drop the new one, and an aura tries on every hit.
    if (!ac.HasBuff(Buff::id))
        ac.AddBuff(MakeBuff<Buff>(ac, call.value, call.time, call.interval, visual));
}

// Property and type are template arguments, so that each combination is a plain function that fits
// the table. Critical rate is entered under a source name of its own.
template <PropertyId id, BattleAddInfoType type>
void Add(ActorBase& ac, const EffectCall& call, const Visual& visual) {
    ac.addProperty(id == PropertyId::CritRate ? critSource : PropertyAddType::EffectBdId,
                   {.propertyId = id, .type = type, .value = call.value}, call.time);
    ac.PlayEffect(visual);
}

// The value is in hit points here, but a fraction of the maximum in `HealShare`, where 0.1 of 200
// heals 20.
void HealAmount(ActorBase& ac, const EffectCall& call, const Visual& visual) {
    ac.SetHp(ac.Hp() + call.value);
    ac.PlayEffect(visual);
}

void HealShare(ActorBase& ac, const EffectCall& call, const Visual& visual) {
    ac.Heal(ac.MaxHP() * call.value);
    ac.PlayEffect(visual);
}

// Turns the share into the absolute speed that `__221_222` expects: 0.2 of a base speed of 300
// gives 60. The share is fixed at this moment, so a later change of the base speed does not alter
// it.
void HasteByShare(ActorBase& ac, const EffectCall& call, const Visual& visual) {
    ac.AddBuff(MakeBuff<__221_222>(ac, ac.baseProperty.fMoveSpeed * call.value, call.time, call.interval, visual));
}

void AddFixedExperience(ActorBase& ac, const EffectCall& call, const Visual& visual) {
    ac.battleAdd.addEffect(PropertyAddType::UnClearBdId, PropertyId::ExtraExp, BattleAddInfoType::Fixed, call.value,
                           call.time);
    Add<PropertyId::ExtraExp, BattleAddInfoType::Fixed>(ac, call, visual);
}

using enum PropertyId;
using enum BattleAddInfoType;

// `Init` reads one table row for each entry, named "A" and the id, such as A102. Ids 221 and 222
// hand out the same buff, so an actor does not hold both at once.
constexpr std::pair<int, SkillPoolFunDelegate> functions[] = {
    {101, Nothing},
    {102, Give<__102>},
    {103, HealAmount},
    {104, Give<__104>},
    {105, HealShare},
    {106, Give<__106>},
    {107, Nothing},
    {201, Add<Atk, Rate>},
    {202, Add<Atk, Fixed>},
    {203, Add<ExtraDamage, Rate>},
    {204, Add<Hp, Fixed>},
    {205, Add<Hp, Rate>},
    {206, Add<HpRecover, Fixed>},
    {207, Add<Atk, Rate>},
    {208, Add<Defense, Fixed>},
    {209, Add<Defense, Rate>},
    {210, Add<Penetrate, Fixed>},
    {211, Add<BulletNum, Fixed>},
    {212, Add<BulletSpeed, Rate>},
    {213, Add<Duration, Fixed>},
    {214, Add<Duration, Rate>},
    {215, Add<Cd, Fixed>},
    {216, Add<Cd, Rate>},
    {217, Add<DamageRange, Rate>},
    {218, Add<Repel, Fixed>},
    {219, Add<Repel, Rate>},
    {220, Add<CritRate, Fixed>},
    {221, Give<__221_222>},
    {222, HasteByShare},
    {223, Add<CollectRange, Fixed>},
    {224, Add<CollectRange, Rate>},
    {225, AddFixedExperience},
    {226, Add<ExtraExp, Rate>},
    {301, Add<ExtraGold, Fixed>},
    {302, Add<ExtraGold, Rate>},
};

float NumberOrZero(std::string_view text) {
    return text.empty() ? 0 : ParseFloat(text);
}

} // namespace

// Inside the initialisers the names mean the parameters, not the fields. A `fun` that is no number
// gets id 0, which has no entry, so `ExeEff` logs its text. An unreadable chance becomes NaN
// rather than 0, which `ExeEff` tests for.
EffectCall::EffectCall(std::string_view fun, std::string_view percent, std::string_view v, std::string_view time,
                       float interval)
    : fun(fun), id(TryParseInt(fun).value_or(0)),
      percent(TryParseFloat(percent).value_or(std::numeric_limits<float>::quiet_NaN())), value(NumberOrZero(v)),
      time(NumberOrZero(time)), interval(interval) {}

struct SkillPoolFun::Registry {
    struct Effect {
        SkillPoolFunDelegate run;
        Visual visual;
    };
    std::unordered_map<int, Effect> byId;
};

SkillPoolFun::SkillPoolFun() : dicPoolFun(std::make_unique<Registry>()) {}

// Defined here because `unique_ptr` needs the complete `Registry` to delete it, and the header
// only declares it.
SkillPoolFun::~SkillPoolFun() = default;

void SkillPoolFun::Init() {
    for (const auto& [id, run] : functions) {
        const auto row = Tables::skillPool().GetByKey("A" + std::to_string(id));
        const std::string& path = row.Text(skillPoolType::effPath);
        dicPoolFun->byId[id] = {run,
                                path.empty() ? Visual{} : Visual::Attached(path, row.Float(skillPoolType::duration))};
    }
}

// An empty id returns at once. Otherwise the order is lookup, chance, actor: an unknown id is
// logged even if there is no actor, and a NaN chance ends the test before a number is drawn. A
// chance of 0.3 gives 30, which beats a roll of 29 but not one of 30.
void SkillPoolFun::ExeEff(const EffectCall& call, Ref<ActorBase> ac) {
    if (call.fun.empty())
        return;
    const auto& effects = Use<SkillPoolFun>().dicPoolFun->byId;
    if (const auto found = effects.find(call.id); found == effects.end())
        Log::Error("SkillPoolFun:: 没有技能效果:{}", call.fun);
    else if (!std::isnan(call.percent) && call.percent * 100 > static_cast<float>(Random::Range(0, 100)) && ac)
        found->second.run(*ac, call, found->second.visual);

    // Runs even when the roll failed or the id was unknown, but only while a game runs and has a
    // player.
    if (GameMgr::bGameRunning() && GameMgr::Instance().actorPlayer)
        GameMgr::Instance().actorPlayer->UpdateHP();
}

void SkillPoolFun::ExeEff(std::string_view fun, Ref<ActorBase> ac, std::string_view percent, std::string_view v,
                          std::string_view time, float interval) {
    ExeEff({fun, percent, v, time, interval}, ac);
}

} // namespace kestrun
