#pragma once

#include "engine/tween/Ease.h"

#include <string_view>
#include <vector>

namespace kestrun {

/// A number that changes with time. It holds its first value before its first key and its last after its last.
class Curve {
public:
    explicit Curve(float value = 0) : keys{{0, value}} {}

    /// "0 4 0" spreads the values evenly over `length`; "0:0 0.1:4 0.5:0" gives each its time. Two keys at one time
    /// make a jump. `ease` shapes the way from each key to the next.
    static Curve Parse(std::string_view text, float length, Ease ease = Ease::Linear);

    float At(float time) const;
    /// The value of the last key at or before `time`.
    float HeldAt(float time) const;

private:
    struct Key {
        float time;
        float value;
    };

    std::vector<Key> keys;
    Ease ease = Ease::Linear;
};

} // namespace kestrun
