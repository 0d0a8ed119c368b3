#pragma once

#include "engine/app/App.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestrun {

class ActorBase;

/// An effect id with its chance and figures, read from table text. Keep one where it runs on every hit.
struct EffectCall {
    EffectCall() = default;
    /// An empty value or time is 0; with a chance that is no number the effect never runs.
    EffectCall(std::string_view fun, std::string_view percent, std::string_view v, std::string_view time,
               float interval);

    /// Empty for no effect at all.
    std::string fun;
    /// `fun` as a number, or 0.
    int id = 0;
    /// A fraction of 1; not a number if the text was none.
    float percent = 0;
    float value = 0;
    float time = 0;
    /// The seconds for which a buff stays on after its time, and so keeps another of its kind away.
    float interval = 0;
};

/// Runs effect ids: the heals, freezes, slows and timed additions that hits and combat props bring about.
class SkillPoolFun final : public Service {
public:
    SkillPoolFun();
    ~SkillPoolFun() override;

    /// Reads the effects' looks from their table, on first use.
    void Init() override;

    /// Rolls the chance and runs the effect on `ac`, if there is such an actor.
    static void ExeEff(const EffectCall& call, Ref<ActorBase> ac);
    static void ExeEff(std::string_view fun, Ref<ActorBase> ac, std::string_view percent, std::string_view v,
                       std::string_view time, float interval);

private:
    struct Registry;

    std::unique_ptr<Registry> dicPoolFun;
};

} // namespace kestrun
