/*
 * Cuts, joins, trims and replaces text, and turns text into numbers and back. The public number
 * parsers are thin wrappers: the Parse forms go through the Parse template, which calls TryParse
 * and throws where that gives nothing. SplitEntries and SplitWords both build on Split, which
 * keeps empty fields, and each handles those in its own way.
 */
#include "engine/base/Strings.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace kestrun {
namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // fails, as it would otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters fail the parse, so "12px" gives nothing. isfinite turns away "inf" and
    // "nan", which from_chars reads as floats.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <class Number>
Number Parse(std::string_view text, std::string_view kind) {
    if (const auto value = TryParse<Number>(text))
        return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, kind));
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.emplace_back(text);
    return fields;
}

std::vector<std::vector<std::string>> SplitEntries(std::string_view list) {
    std::vector<std::vector<std::string>> entries;
    // Split would turn "" into one empty field, and so into one entry.
    if (!list.empty()) {
        for (const std::string& entry : Split(list, ';'))
            entries.push_back(Split(entry, ','));
    }
    return entries;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words = Split(text, ' ');
    std::erase(words, "");
    return words;
}

std::string Join(const std::vector<std::string>& fields, std::string_view separator) {
    return fmt::to_string(fmt::join(fields, separator));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\r\n";
    const auto first = text.find_first_not_of(whiteSpace);
    // Without this, substr would be called with npos and throw.
    if (first == text.npos)
        return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` is found at 0 for ever, hence the check. Text put in from `to` is not
    // searched again.
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<std::int64_t> TryParseLong(std::string_view text) {
    return TryParse<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

int ParseInt(std::string_view text) {
    return Parse<int>(text, "a whole number");
}

std::int64_t ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text, "a whole number");
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text, "a number");
}

std::string FormatFloat(float value) {
    // Negative zero equals 0 too, so it prints "0" and not "-0".
    return value == 0 ? "0" : fmt::format("{:.7G}", static_cast<double>(value));
}

std::string FormatFixed(double value, int decimals) {
    return fmt::format("{:.{}f}", value, decimals);
}

} // namespace kestrun
