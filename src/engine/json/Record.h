#pragma once

#include "engine/json/Json.h"

#include <memory>
#include <type_traits>

/// A saved record names its fields once, in the order in which they are written:
///
///     struct ItemBean {
///         std::string id;
///         int num = 0;
///
///         void Fields(auto& field) { field("id", id)("num", num); }
///     };
///
/// A field may be a bool, a number, a string, an enumeration (saved as its number), another record, or a vector or
/// shared_ptr of these. A member that the text lacks keeps its default. A derived record calls its base's `Fields`
/// first. `OnBeforeSerialize` and `OnAfterDeserialize` are called where a record has them.
namespace kestrun {

template <class Value>
Json ToJson(const Value& value);
template <class Value>
void ReadJson(const Json& json, Value& value);

struct FieldWriter {
    Json object = Json::Object();

    FieldWriter& operator()(std::string_view name, const auto& field) {
        object.Set(name, ToJson(field));
        return *this;
    }
};

struct FieldReader {
    const Json& object;

    FieldReader& operator()(std::string_view name, auto& field) {
        if (const Json* member = object.Find(name); member && !member->IsNull())
            ReadJson(*member, field);
        return *this;
    }
};

template <class Value>
concept Record = requires(Value& record, FieldWriter& writer) {
    record.Fields(writer);
};

template <class Value>
Json ToJson(const Value& value) {
    if constexpr (Record<Value>) {
        // One Fields serves reading and writing, so it cannot be const.
        auto& record = const_cast<Value&>(value);
        if constexpr (requires { record.OnBeforeSerialize(); })
            record.OnBeforeSerialize();
        FieldWriter writer;
        record.Fields(writer);
        return std::move(writer.object);
    } else if constexpr (std::is_enum_v<Value>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (requires { typename Value::element_type; }) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (std::is_constructible_v<Json, Value>) {
        return Json(value);
    } else {
        Json array = Json::Array();
        for (const typename Value::value_type& element : value)
            array.Add(ToJson(element));
        return array;
    }
}

template <class Value>
void ReadJson(const Json& json, Value& value) {
    if constexpr (Record<Value>) {
        if (!json.IsObject())
            throw JsonError("expected a JSON object");
        FieldReader reader{json};
        value.Fields(reader);
        if constexpr (requires { value.OnAfterDeserialize(); })
            value.OnAfterDeserialize();
    } else if constexpr (std::is_same_v<Value, std::string>) {
        value = json.Text();
    } else if constexpr (std::is_same_v<Value, bool>) {
        value = json.Bool();
    } else if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>) {
        value = static_cast<Value>(json.Long());
    } else if constexpr (std::is_floating_point_v<Value>) {
        value = static_cast<Value>(json.Number());
    } else if constexpr (requires { typename Value::element_type; }) {
        value = json.IsNull() ? nullptr : std::make_shared<typename Value::element_type>();
        if (value)
            ReadJson(json, *value);
    } else {
        value.clear();
        for (const Json& element : json.Elements()) {
            typename Value::value_type read{};
            ReadJson(element, read);
            value.push_back(std::move(read));
        }
    }
}

std::string ToJsonText(const auto& value) {
    return ToJson(value).Write();
}

/// Throws JsonError if the text is not JSON of that shape.
template <class Value>
Value FromJsonText(std::string_view text) {
    Value value{};
    ReadJson(Json::Parse(text), value);
    return value;
}

} // namespace kestrun
