#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Error.h"
#include "base/Value.h"

// JSON as generic values, and as plain records by field name. A record lists its fields once:
//
//     struct PingVal {
//         int32_t type = 0;
//         void Fields(auto&& field) { field("type", type); }
//     };
//
// A field is a flag, a number, an enumeration, a text, a Value or a record, or a vector, optional,
// shared_ptr or text-keyed map of those. A missing or null key keeps the default; unknown keys are ignored.
namespace felt::Json {

// Throws on text that is not JSON or is nested absurdly deep. A byte-order mark is skipped.
Value Parse(std::string_view text);

// A document from outside that may be long: one object, one of whose keys holds a list of many elements.
struct LongDocument {
    std::string listKey;
    // Gets each element of that list as soon as it has been read, so that the list is never held whole; in
    // the result the key holds an empty list. Only the first such key is handed on.
    std::function<void(Value element)> each;
    // What the values may take, counted as they are read, for those handed on too; past it, Parse throws.
    size_t maxBytes = 0;
};

Value Parse(std::string_view text, const LongDocument& shape);

// Compact, keys in their order. Bytes that are not UTF-8 become U+FFFD; an Object becomes null.
std::string Write(const Value& value);

namespace detail {

template <class T, template <class...> class Template>
constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
constexpr bool kIs<Template<Args...>, Template> = true;

}  // namespace detail

// Throws on a value of the wrong kind or range, naming the key.
template <class T>
void FromValue(const Value& value, T& out) {
    if (value.IsNone()) return;
    if constexpr (std::is_same_v<T, Value>) {
        out = value;
    } else if constexpr (std::is_same_v<T, bool>) {
        out = value.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        FromValue(value, number);
        out = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        if (!std::in_range<T>(value.AsInteger())) throw Error("{} is out of range", value.AsInteger());
        out = static_cast<T>(value.AsInteger());
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<T>(value.AsNumber());
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value.AsText();
    } else if constexpr (detail::kIs<T, std::vector>) {
        out.clear();
        for (const Value& item : value.AsList()) {
            if (item.IsNone()) throw Error("a list holds null");
            FromValue(item, out.emplace_back());
        }
    } else if constexpr (detail::kIs<T, std::map>) {
        out.clear();
        for (const auto& [key, item] : value.AsMap()) FromValue(item, out[key]);
    } else if constexpr (detail::kIs<T, std::optional>) {
        FromValue(value, out.emplace());
    } else if constexpr (detail::kIs<T, std::shared_ptr>) {
        out = std::make_shared<typename T::element_type>();
        FromValue(value, *out);
    } else {
        value.AsMap();
        out.Fields([&value](const char* key, auto& field) {
            try {
                FromValue(value[key], field);
            } catch (const Error& error) {
                throw Error("{}: {}", key, error.what());
            }
        });
    }
}

template <class T>
Value ToValue(const T& in) {
    if constexpr (std::is_same_v<T, Value> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return in;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(in);
    } else if constexpr (detail::kIs<T, std::vector>) {
        Value::List list;
        for (const auto& item : in) list.push_back(ToValue(item));
        return list;
    } else if constexpr (detail::kIs<T, std::optional> || detail::kIs<T, std::shared_ptr>) {
        return in ? ToValue(*in) : Value();
    } else {
        Value::Map map;
        const auto add = [&map](const std::string& key, const auto& item) {
            map.emplace_back(key, ToValue(item));
        };
        if constexpr (detail::kIs<T, std::map>) {
            for (const auto& [key, item] : in) add(key, item);
        } else {
            const_cast<T&>(in).Fields(add);  // one list of fields serves both directions
        }
        return map;
    }
}

// Reads a JSON object as a record, or as a shared_ptr to one (never null). Throws when it does not read.
template <class T>
T ReadRecord(std::string_view text) {
    const Value document = Parse(text);
    document.AsMap();
    T record{};
    FromValue(document, record);
    return record;
}

template <class T>
std::string WriteRecord(const T& record) {
    return Write(ToValue(record));
}

}  // namespace felt::Json
