/*
 * Shapes motion: one function bends a share of time along a curve, the other follows a target that
 * may move.
 */
#include "engine/tween/Ease.h"

namespace kestrun {

float Eased(Ease ease, float share) {
    constexpr float quarterTurn = std::numbers::pi_v<float> / 2;
    constexpr float overshoot = 1.70158f;
    // Makes both ends exact, as OutExpo's formula would reach only about 0.999 at 1.
    if (share <= 0 || share >= 1)
        return Clamp01(share);
    // Runs a curve backwards from its end: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    const auto mirrored = [share](Ease in) { return 1 - Eased(in, 1 - share); };
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InSine:
        return 1 - std::cos(share * quarterTurn);
    case Ease::OutSine:
        return mirrored(Ease::InSine);
    case Ease::InOutSine:
        return (1 - std::cos(share * 2 * quarterTurn)) / 2;
    case Ease::InQuad:
        return share * share;
    case Ease::OutQuad:
        return mirrored(Ease::InQuad);
    case Ease::InOutQuad:
        return share < 0.5f ? 2 * share * share : 1 - 2 * (1 - share) * (1 - share);
    case Ease::InCubic:
        return share * share * share;
    case Ease::OutCubic:
        return mirrored(Ease::InCubic);
    case Ease::OutExpo:
        return 1 - std::exp2(-10 * share);
    case Ease::InBack:
        // Dips below 0 first, to about -0.088 at half time, so callers must accept shares outside
        // 0 to 1.
        return share * share * ((overshoot + 1) * share - overshoot);
    case Ease::OutBack:
        return mirrored(Ease::InBack);
    }
    return share;
}

// Uses the spring's exact solution over the step, so for a resting target two half steps end where
// one whole step does, apart from rounding.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    const float push = (velocity + stiffness * offset) * deltaTime;
    const float newOffset = (offset + push) * decay;
    // A change of sign means that the step crossed the target, so it stops there with no velocity
    // left.
    const bool passed = offset * newOffset < 0;
    velocity = passed ? 0 : (velocity - stiffness * push) * decay;
    return passed ? target : target + newOffset;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime)};
}

} // namespace kestrun
