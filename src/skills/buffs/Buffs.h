#pragma once

#include "engine/base/Math.h"
#include "skills/buffs/BuffBase.h"

namespace kestrun {

/// Freeze: pins the actor, and stops its animation and its skills.
class __102 final : public BuffBase {
public:
    static constexpr std::string_view id = "102";
    __102() : BuffBase(id) {}

    void Add() override;
    void OnRemove() override;
    void IUpdate(float dt) override;

private:
    float fBeforMoveSpeed = 0;
    bool bActivite = false;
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
class __106 final : public BuffBase {
public:
    static constexpr std::string_view id = "106";
    __106() : BuffBase(id) {}

    void Add() override;
    void OnRemove() override;
    void IUpdate(float dt) override;

private:
    bool bActivite = false;
};

/// The protection after a revive, during which nothing touches the actor. A second one adds its time.
class __108 final : public BuffBase {
public:
    static constexpr std::string_view id = "108";
    __108() : BuffBase(id) {}

    void Add() override;
    void AddAgain(const BuffBase& other) override;
    void OnRemove() override;
    void IUpdate(float dt) override;

private:
    bool bActivite = false;
};

/// Speed-up, in hundredths of a unit a second. Its after-time runs alongside the keep time.
class __221_222 final : public BuffBase {
public:
    static constexpr std::string_view id = "221222";
    __221_222() : BuffBase(id) {}

    void Add() override;
    void OnRemove() override;
    void IUpdate(float dt) override;

private:
    bool bActivity = false;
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
