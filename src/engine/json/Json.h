#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kestrun {

/// Text that is not JSON, a missing member, or a value of the wrong kind.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in order: `Json::Object({{"id", 7}, {"name", name}}).Write()`.
class Json {
public:
    using Member = std::pair<std::string, Json>;
    enum class Escape { Minimal, NonAscii };

    Json() = default;
    Json(bool flag) : value(flag) {}
    template <std::integral Integer>
    Json(Integer number) : value(static_cast<std::int64_t>(number)) {}
    /// Written with the fewest digits that read back as the same float.
    Json(float number);
    Json(double number) : value(number) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(const char* text) : value(std::string(text)) {}

    static Json Object(std::vector<Member> members = {});
    static Json Array(std::vector<Json> elements = {});

    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Compact: no spaces or line breaks.
    std::string Write(Escape escape = Escape::Minimal) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<std::vector<Json>>(value); }
    bool IsObject() const { return std::holds_alternative<std::vector<Member>>(value); }

    // Servers are loose about kinds, so 200 and "200" read alike. Null, arrays and objects throw JsonError.
    std::string Text() const;
    int Int() const;
    std::int64_t Long() const;
    double Number() const;
    bool Bool() const;

    const std::vector<Json>& Elements() const;
    const std::vector<Member>& Members() const;
    /// Null if the member is missing or this is no object.
    const Json* Find(std::string_view name) const;
    const Json& At(std::string_view name) const;

    void Add(Json element);
    /// A member that is replaced keeps its place.
    void Set(std::string_view name, Json member);

private:
    void WriteTo(std::string& out, Escape escape) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>, std::vector<Member>> value;
};

} // namespace kestrun
