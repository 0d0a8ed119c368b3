#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

/// Cuts at every separator. Empty fields stay, and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
/// A list like "a,1;b,2" as its entries' fields; "" gives none.
std::vector<std::vector<std::string>> SplitEntries(std::string_view list);
/// Cuts at blanks and drops what is empty.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(const std::vector<std::string>& fields, std::string_view separator);
/// Drops white space, "\r" included, from both ends.
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

// Numbers know no locale. The parsers allow surrounding white space and a sign; the Parse forms throw
// std::invalid_argument where the TryParse forms give nothing.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);

/// At most 7 significant digits and no trailing zeros: 0.15f * 100 prints "15".
std::string FormatFloat(float value);
/// Exactly `decimals` digits after the point; halves round to even.
std::string FormatFixed(double value, int decimals);

} // namespace kestrun
