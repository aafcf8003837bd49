#include "base/Value.h"

#include <cmath>

#include "base/Error.h"

namespace felt {
namespace {

const char* KindName(Value::Kind kind) {
    constexpr const char* kNames[] = {"nothing", "a boolean", "an integer", "a number",
                                      "a text",  "a list",    "a map",      "an object"};
    return kNames[static_cast<size_t>(kind)];
}

}  // namespace

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

template <class T>
const T& Value::Get(Kind expected) const {
    if (const T* held = std::get_if<T>(&mData)) return *held;
    throw Error("expected {}, found {}", KindName(expected), KindName(GetKind()));
}

bool Value::AsBool() const {
    return Get<bool>(Kind::Bool);
}

int64_t Value::AsInteger() const {
    const double* number = std::get_if<double>(&mData);
    if (number && std::trunc(*number) == *number && std::abs(*number) < 0x1p63) {
        return static_cast<int64_t>(*number);
    }
    return Get<int64_t>(Kind::Integer);
}

double Value::AsNumber() const {
    return Is(Kind::Integer) ? static_cast<double>(AsInteger()) : Get<double>(Kind::Number);
}

const std::string& Value::AsText() const {
    return Get<std::string>(Kind::Text);
}

const Value::List& Value::AsList() const {
    return Get<List>(Kind::List);
}

const Value::Map& Value::AsMap() const {
    return Get<Map>(Kind::Map);
}

const Value* Value::Find(std::string_view key) const {
    const Map* map = std::get_if<Map>(&mData);
    if (!map) return nullptr;
    for (auto entry = map->rbegin(); entry != map->rend(); ++entry) {
        if (entry->first == key) return &entry->second;
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    static const Value kNone;
    const Value* found = Find(key);
    return found ? *found : kNone;
}

void Value::Set(std::string_view key, Value value) {
    if (!Is(Kind::Map)) mData = Map();
    if (const Value* found = Find(key)) {
        *const_cast<Value*>(found) = std::move(value);
    } else {
        std::get<Map>(mData).emplace_back(key, std::move(value));
    }
}

bool Value::operator==(const Value& other) const {
    return mData == other.mData;
}

}  // namespace felt
