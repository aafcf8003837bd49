#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/Object.h"

namespace felt {

// "Any object": an event's payload, a window's parameter, a JSON document, an argument for the host.
// What only a script understands (a table, a function) travels through here as an Object.
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::vector<std::pair<std::string, Value>>;  // in the order of insertion
    enum class Kind { None, Bool, Integer, Number, Text, List, Map, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::same_as<bool> auto flag) : mData(flag) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T integer) : mData(static_cast<int64_t>(integer)) {}
    Value(std::floating_point auto number) : mData(static_cast<double>(number)) {}
    Value(const char* text) : mData(std::string(text)) {}
    Value(std::string text) : mData(std::move(text)) {}
    Value(List list) : mData(std::move(list)) {}
    Value(Map map) : mData(std::move(map)) {}
    template <std::derived_from<Object> T>
    Value(std::shared_ptr<T> object) {
        if (object) mData = std::shared_ptr<Object>(std::move(object));
    }

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind GetKind() const { return static_cast<Kind>(mData.index()); }
    bool Is(Kind kind) const { return GetKind() == kind; }
    bool IsNone() const { return Is(Kind::None); }

    // Each throws when the value is of another kind. Integers and whole numbers pass for each other.
    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Map& AsMap() const;

    // Null when the value is not an object of that class.
    template <class T = Object>
    std::shared_ptr<T> AsObject() const {
        const auto* object = std::get_if<std::shared_ptr<Object>>(&mData);
        return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
    }

    // The entry of a map; none when the key is missing or this is no map. Of equal keys the last counts.
    const Value& operator[](std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    // Adds or replaces an entry; a value that is no map becomes one.
    void Set(std::string_view key, Value value);

    bool operator==(const Value& other) const;

private:
    const Value* Find(std::string_view key) const;

    template <class T>
    const T& Get(Kind expected) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, List, Map, std::shared_ptr<Object>>
        mData;
};

}  // namespace felt
