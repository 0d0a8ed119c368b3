#pragma once

#include "engine/base/Math.h"
#include "skills/buffs/BuffBase.h"

namespace kestrun {

/// A buff that changes its actor, and undoes that once: when its keep time ends, or earlier when it is removed.
class LastingBuff : public BuffBase {
public:
    void Add() override;
    void OnRemove() final;
    void IUpdate(float dt) override;

protected:
    using BuffBase::BuffBase;

    virtual void Apply() = 0;
    virtual void RemoveBuff() = 0;
    /// As `Add`, but on a dead actor the buff does nothing and is over at once.
    void AddIfAlive();

    bool bActivite = false;
};

/// Freeze: pins the actor, and stops its animation and its skills.
class __102 final : public LastingBuff {
public:
    static constexpr std::string_view id = "102";
    __102() : LastingBuff(id) {}

    void Add() override { AddIfAlive(); }
    void IUpdate(float dt) override;

private:
    void Apply() override;
    void RemoveBuff() override;

    float fBeforMoveSpeed = 0;
    Vec2 vPos;
};

/// Heals once by a share of the maximum hit points. Its two times are the heal's cool-down.
class __104 final : public BuffBase {
public:
    static constexpr std::string_view id = "104";
    __104() : BuffBase(id) {}

    void Add() override;
};

/// Slow: changes the move speed by its value, a negative rate.
class __106 final : public LastingBuff {
public:
    static constexpr std::string_view id = "106";
    __106() : LastingBuff(id) {}

    void Add() override { AddIfAlive(); }

private:
    void Apply() override;
    void RemoveBuff() override;
};

/// The protection after a revive, during which nothing touches the actor. A second one adds its time.
class __108 final : public LastingBuff {
public:
    static constexpr std::string_view id = "108";
    __108() : LastingBuff(id) {}

    void AddAgain(const BuffBase& other) override { fBuffKeepTime += other.fBuffKeepTime; }

private:
    void Apply() override;
    void RemoveBuff() override;
};

/// Speed-up, in hundredths of a unit a second. Its after-time runs alongside the keep time.
class __221_222 final : public LastingBuff {
public:
    static constexpr std::string_view id = "221222";
    __221_222() : LastingBuff(id) {}

    void IUpdate(float dt) override;

private:
    void Apply() override;
    void RemoveBuff() override;
};

/// The leader's regeneration, once a second until its buffs are cleared.
class ResumeBlood final : public BuffBase {
public:
    static constexpr std::string_view id = "ResumeBlood";
    ResumeBlood() : BuffBase(id) {}

    void IUpdate(float dt) override;
    bool IsOver() const override { return false; }
};

} // namespace kestrun
