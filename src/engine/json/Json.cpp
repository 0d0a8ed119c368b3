/*
 * Reads, holds and writes JSON values. Parse lets nlohmann's parser do the reading and Convert
 * copies its tree into Json; Write walks that tree back into text. The scalar getters go through
 * Text, which is what lets a number and its quoted form read alike. Getters report a wrong kind by
 * throwing JsonError, and Add and Set rely on those same checks.
 */
#include "engine/json/Json.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace kestrun {
namespace {

/// Far beyond anything the game reads, and shallow enough that hostile text cannot exhaust the stack.
constexpr int maxDepth = 64;

// Calls itself once per level of nesting, which is bounded because Parse has already refused text
// beyond maxDepth.
Json Convert(const nlohmann::ordered_json& source) {
    if (source.is_object()) {
        std::vector<Json::Member> members;
        for (const auto& member : source.items())
            members.emplace_back(member.key(), Convert(member.value()));
        return Json::Object(std::move(members));
    }
    if (source.is_array()) {
        Json array = Json::Array();
        for (const auto& element : source)
            array.Add(Convert(element));
        return array;
    }
    if (source.is_string())
        return source.get<std::string>();
    if (source.is_boolean())
        return source.get<bool>();
    // Integers are held as int64. The parser reads 9223372036854775808 as unsigned, one more than
    // fits, so it becomes a double and loses precision instead of wrapping to a negative number.
    const bool tooLarge = source.is_number_unsigned() && !std::in_range<std::int64_t>(source.get<std::uint64_t>());
    if (source.is_number_float() || tooLarge)
        return source.get<double>();
    return source.is_null() ? Json() : Json(source.get<std::int64_t>());
}

/// Writes the UTF-8 sequence at `index` as UTF-16 escapes and leaves `index` on its last byte.
void WriteEscaped(std::string& out, std::string_view text, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    // The lead byte tells how many bytes follow: 0xC3 has one, 0xE4 two and 0xF0 three.
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    unsigned code = following == 0 ? lead : lead & (0x3F >> following);
    // The bound on `index` ends a sequence that is cut short at the end of the text.
    for (int read = 0; read < following && index + 1 < text.size(); ++read)
        code = code << 6 | (text[++index] & 0x3F);
    // Larger code points need a surrogate pair. For U+1F600, 0xF600 >> 10 is 0x3D, which gives
    // D83D, and the low ten bits are 0x200, which gives DE00.
    if (code < 0x10000)
        out += fmt::format("\\u{:04X}", code);
    else
        out += fmt::format("\\u{:04X}\\u{:04X}", 0xD800 + ((code - 0x10000) >> 10), 0xDC00 + (code & 0x3FF));
}

void WriteString(std::string& out, std::string_view text, Json::Escape escape) {
    out += '"';
    for (std::size_t index = 0; index < text.size(); ++index) {
        // As a signed char, a byte above 0x7F would be negative and pass for a control character
        // below.
        const auto byte = static_cast<unsigned char>(text[index]);
        if (byte == '"' || byte == '\\')
            out.append(1, '\\').append(1, text[index]);
        else if (byte < 0x20 || (byte > 0x7E && escape == Json::Escape::NonAscii))
            WriteEscaped(out, text, index);
        else
            out += text[index];
    }
    out += '"';
}

// Takes the whole text or nothing. Unlike the parsers in Strings, it neither trims white space nor
// accepts a leading plus.
std::optional<double> TryParseDouble(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

} // namespace

// Widening 0.1f directly would give 0.10000000149011612. Going through its shortest text, "0.1",
// gives the double that is written as 0.1 again.
Json::Json(float number) : value(TryParseDouble(fmt::format("{}", number)).value_or(number)) {}

// Takes the members as they are. If a name occurs twice, both are written, but Find and Set reach
// the first one.
Json Json::Object(std::vector<Member> members) {
    Json object;
    object.value = std::move(members);
    return object;
}

Json Json::Array(std::vector<Json> elements) {
    Json array;
    array.value = std::move(elements);
    return array;
}

Json Json::Parse(std::string_view text) {
    // Runs while the text is being parsed, so deep nesting stops early. The `false` passed to
    // parse silences the library's own parse errors, not this exception.
    const auto limitDepth = [](int depth, auto, auto&) {
        if (depth > maxDepth)
            throw JsonError("the JSON text is nested too deeply");
        return true;
    };
    // The library's own messages quote the text, which may be private.
    const auto parsed = nlohmann::ordered_json::parse(text, limitDepth, false);
    // With exceptions off, a syntax error shows up as a discarded value.
    if (parsed.is_discarded())
        throw JsonError("the text is not JSON");
    return Convert(parsed);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Write(Escape escape) const {
    std::string out;
    WriteTo(out, escape);
    return out;
}

void Json::WriteTo(std::string& out, Escape escape) const {
    if (const auto* text = std::get_if<std::string>(&value)) {
        WriteString(out, *text, escape);
    } else if (IsArray()) {
        out += '[';
        // The first exchange yields "" and later ones ",", so no comma leads or trails.
        for (const char* separator = ""; const Json& element : Elements()) {
            out += std::exchange(separator, ",");
            element.WriteTo(out, escape);
        }
        out += ']';
    } else if (IsObject()) {
        out += '{';
        for (const char* separator = ""; const auto& [name, member] : Members()) {
            out += std::exchange(separator, ",");
            WriteString(out, name, escape);
            out += ':';
            member.WriteTo(out, escape);
        }
        out += '}';
    } else {
        // JSON has no infinity or NaN, so such a double is written as null. Booleans and other
        // numbers are written as Text gives them.
        const auto* number = std::get_if<double>(&value);
        out += IsNull() || (number && !std::isfinite(*number)) ? "null" : Text();
    }
}

std::string Json::Text() const {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return std::to_string(*integer);
    if (const auto* number = std::get_if<double>(&value))
        return fmt::format("{}", *number);
    throw JsonError("expected a JSON text, number or boolean");
}

// Throws for a number such as 3000000000 instead of cutting it down to 32 bits.
int Json::Int() const {
    const std::int64_t number = Long();
    if (!std::in_range<int>(number))
        throw JsonError("expected a 32-bit integer");
    return static_cast<int>(number);
}

// An integer passes through its digits without loss. A fraction such as 1.5, or a boolean, is not
// an integer's text and throws.
std::int64_t Json::Long() const {
    if (const auto number = TryParseLong(Text()))
        return *number;
    throw JsonError("expected an integer");
}

double Json::Number() const {
    if (const auto number = TryParseDouble(Text()))
        return *number;
    throw JsonError("expected a number");
}

// The capitalised forms are accepted as well, but 1 and 0 throw.
bool Json::Bool() const {
    const std::string text = Text();
    if (text == "true" || text == "True")
        return true;
    if (text == "false" || text == "False")
        return false;
    throw JsonError("expected a boolean");
}

const std::vector<Json>& Json::Elements() const {
    if (!IsArray())
        throw JsonError("expected a JSON array");
    return std::get<std::vector<Json>>(value);
}

const std::vector<Json::Member>& Json::Members() const {
    if (!IsObject())
        throw JsonError("expected a JSON object");
    return std::get<std::vector<Member>>(value);
}

// Searches from the front, so the cost grows with the number of members. The pointer leads into
// this object, and a Set that adds a member may leave it dangling.
const Json* Json::Find(std::string_view name) const {
    if (!IsObject())
        return nullptr;
    const auto found = std::ranges::find(Members(), name, &Member::first);
    return found == Members().end() ? nullptr : &found->second;
}

// Reports the member as missing also when this is no object, since Find gives null for both.
const Json& Json::At(std::string_view name) const {
    if (const Json* member = Find(name))
        return *member;
    throw JsonError(fmt::format("the JSON member \"{}\" is missing", name));
}

// Elements throws if this is no array; null does not turn into one. The cast is sound because Add
// itself is not const, so neither is the object.
void Json::Add(Json element) {
    const_cast<std::vector<Json>&>(Elements()).push_back(std::move(element));
}

void Json::Set(std::string_view name, Json member) {
    // On a value that is no object, Find gives null and Members then throws.
    if (const Json* existing = Find(name))
        const_cast<Json&>(*existing) = std::move(member);
    else
        const_cast<std::vector<Member>&>(Members()).emplace_back(name, std::move(member));
}

} // namespace kestrun
