/*
 * Reads keyframes from text and gives the value at a time. `Parse` guarantees at least one key and
 * an order by time, and both look-ups rely on that for their binary search.
 */
#include "engine/animation/Curve.h"

#include "engine/base/Strings.h"

#include <stdexcept>

#include <fmt/format.h>

namespace kestrun {

Curve Curve::Parse(std::string_view text, float length, Ease ease) {
    const std::vector<std::string> words = SplitWords(text);
    // "0 4 0" over a length of 0.5 puts its keys at 0, 0.25 and 0.5. A single key stands at 0.
    const float spacing = words.size() > 1 ? length / static_cast<float>(words.size() - 1) : 0;
    Curve curve;
    curve.ease = ease;
    curve.keys.clear();
    for (const std::string& word : words) {
        const std::vector<std::string> fields = Split(word, ':');
        const float time = fields.size() > 1 ? ParseFloat(fields[0]) : spacing * static_cast<float>(curve.keys.size());
        curve.keys.push_back({time, ParseFloat(fields.back())});
    }
    if (curve.keys.empty() || !std::ranges::is_sorted(curve.keys, {}, &Key::time))
        throw std::invalid_argument(fmt::format("\"{}\" is no list of keys in the order of time", text));
    return curve;
}

float Curve::At(float time) const {
    // Finds the first key later than `time`. Of two keys at one time the second therefore counts
    // from that moment on, and the divisor below is never zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = next[-1];
    if (next == keys.end())
        return last.value;
    return Lerp(last.value, next->value, Eased(ease, (time - last.time) / (next->time - last.time)));
}

float Curve::HeldAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? next->value : next[-1].value;
}

} // namespace kestrun
