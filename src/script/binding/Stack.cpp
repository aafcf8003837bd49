/*
 * Turns values on the Lua stack into C++ values and back. Typically a Fit function grades how well
 * a slot suits, a Read function converts it or throws a Mismatch through Refuse, and a Push
 * function puts one value on top. ReadValue and PushValue do this for the dynamic Value, and
 * pushing recurses into lists and maps. Objects, references and classes are looked up through the
 * current ScriptState, so there must be one when those calls are made.
 */
#include "script/binding/Stack.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <lua.hpp>
#include <optional>

#include "base/Text.h"
#include "script/binding/ScriptState.h"

namespace felt::script::Stack {
namespace {

// Stack.h spells this constant out to stay clear of Lua's headers, so the two are compared here.
static_assert(kNumberType == LUA_TNUMBER);

// Up to 2^53 a double holds every integer exactly; PushInteger and PushUnsigned send anything
// larger as decimal text.
constexpr int64_t kMostExact = int64_t{1} << 53;
constexpr const char* kCallbackMetatable = "felt.Callback";

// Decides whether a decimal string may stand for an integer: with an upper bound of 4294967295 the
// string "12" is refused, with a larger one it is taken.
bool IsWide(int64_t most) {
    return most > std::numeric_limits<uint32_t>::max();
}

// The whole text must be the number: "12" parses, while "", "12x", " 12", "+12" and a value too
// big for Integer give nothing. The type is tested first because ReadText would turn a number in
// the slot into a string.
template <class Integer>
std::optional<Integer> ParseDecimal(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TSTRING) return {};
    const std::string_view text = ReadText(L, index);
    Integer value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

// An optional result would cost a bound call a quarter of its time.
inline bool ToInteger(lua_State* L, int index, int64_t least, int64_t most, int64_t& value) {
    if (lua_type(L, index) == LUA_TNUMBER) {
        const double number = lua_tonumber(L, index);
        // The bounds stand before the cast because casting a double outside the range of int64_t
        // is undefined. Written as a negation, the test also stops NaN, for which both comparisons
        // are false.
        if (!(number >= -0x1p63 && number < 0x1p63)) return false;
        value = static_cast<int64_t>(number);
    } else if (const auto parsed = IsWide(most) ? ParseDecimal<int64_t>(L, index) : std::nullopt) {
        value = *parsed;
    } else {
        return false;
    }
    // The range is checked after the fraction is gone: with `least` 0, -0.5 has become 0 and
    // passes, while -1 fails.
    return value >= least && value <= most;
}

std::optional<uint64_t> ToUnsigned(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TNUMBER) return ParseDecimal<uint64_t>(L, index);
    const double number = lua_tonumber(L, index);
    // Here the sign is checked before the fraction is cut, so -0.5 is refused, unlike in
    // ToInteger.
    if (number >= 0 && number < 0x1p64) return static_cast<uint64_t>(number);
    return {};
}

// Grades a slot that is already known to convert: 2 is Exact, while 2.5 and the string "2" are
// Coerced.
Fit FitWhole(lua_State* L, int index) {
    const bool whole = lua_type(L, index) == LUA_TNUMBER && std::fmod(lua_tonumber(L, index), 1) == 0;
    return whole ? Fit::Exact : Fit::Coerced;
}

[[noreturn]] void RefuseInteger(lua_State* L, int index, int64_t least, int64_t most) {
    const bool hasRange = lua_type(L, index) == LUA_TNUMBER;
    Refuse(L, index, hasRange ? fmt::format("an integer from {} to {}", least, most) : "an integer");
}

// Whole numbers are told apart by value: 3.0 becomes the integer 3, while 0.5, NaN and anything
// beyond 2^53 stay doubles. So does -0.0, whose sign an integer would lose.
Value NumberValue(double number) {
    const bool whole = std::abs(number) <= kMostExact && std::trunc(number) == number;
    if (!whole || (number == 0 && std::signbit(number))) return number;
    return static_cast<int64_t>(number);
}

bool IsCallbackPair(lua_State* L, int index) {
    // lua_getmetatable pushes nothing when there is no metatable, so this early return leaves the
    // stack even; past it, two values have to be popped.
    if (!lua_istable(L, index) || !lua_getmetatable(L, index)) return false;
    luaL_getmetatable(L, kCallbackMetatable);
    const bool same = lua_rawequal(L, -1, -2);
    lua_pop(L, 2);
    return same;
}

std::shared_ptr<ScriptRef> ReadPart(lua_State* L, int pair, int position) {
    lua_rawgeti(L, pair, position);
    const int type = lua_type(L, -1);
    // Nil, a number or a boolean gives a null part. Anything else is held by reference, taken
    // before the pop while the value is still on the stack.
    const bool hasIdentity = type != LUA_TNIL && type != LUA_TNUMBER && type != LUA_TBOOLEAN;
    auto part = hasIdentity ? ReadRef(L, -1) : nullptr;
    lua_pop(L, 1);
    return part;
}

void PushList(lua_State* L, const Value::List& list) {
    PushTable(L, list.size(), 0);
    for (size_t i = 0; i < list.size(); ++i) {
        PushValue(L, list[i]);
        SetElement(L, i + 1);
    }
}

void PushMap(lua_State* L, const Value::Map& map) {
    PushTable(L, 0, map.size());
    for (const auto& [key, value] : map) {
        PushText(L, key);
        PushValue(L, value);
        SetEntry(L);
    }
}

}  // namespace

int Top(lua_State* L) {
    return lua_gettop(L);
}

bool IsNil(lua_State* L, int index) {
    return lua_isnoneornil(L, index);
}

bool IsTrue(lua_State* L, int index) {
    return lua_toboolean(L, index);
}

bool IsTable(lua_State* L, int index) {
    return lua_istable(L, index);
}

void PushNil(lua_State* L) {
    lua_pushnil(L);
}

std::string Describe(lua_State* L, int index) {
    // Objects are tried first, since Lua's own type name would not tell their class.
    if (Object* object = ToObject(L, index)) return ScriptState::Current()->Classes().Of(*object).name;
    if (IsNil(L, index)) return "nil";
    if (lua_type(L, index) == LUA_TNUMBER) return fmt::format("{}", lua_tonumber(L, index));
    return fmt::format("a {}", luaL_typename(L, index));
}

void Refuse(lua_State* L, int index, const std::string& expected) {
    throw Mismatch(index, fmt::format("expected {}, got {}", expected, Describe(L, index)));
}

Fit FitBool(lua_State* L, int index) {
    return lua_isboolean(L, index) ? Fit::Exact : Fit::None;
}

bool ReadBool(lua_State* L, int index) {
    if (!lua_isboolean(L, index)) Refuse(L, index, "a boolean");
    return lua_toboolean(L, index);
}

Fit FitInteger(lua_State* L, int index, int64_t least, int64_t most) {
    int64_t value = 0;
    return ToInteger(L, index, least, most, value) ? FitWhole(L, index) : Fit::None;
}

// Takes what the inline ReadInteger does not settle: decimal strings, and numbers out of range,
// which are refused here with their bounds.
int64_t ReadAnyInteger(lua_State* L, int index, int64_t least, int64_t most) {
    int64_t value = 0;
    if (!ToInteger(L, index, least, most, value)) RefuseInteger(L, index, least, most);
    return value;
}

Fit FitUnsigned(lua_State* L, int index) {
    return ToUnsigned(L, index) ? FitWhole(L, index) : Fit::None;
}

uint64_t ReadUnsigned(lua_State* L, int index) {
    const std::optional<uint64_t> value = ToUnsigned(L, index);
    if (!value) Refuse(L, index, "an unsigned integer");
    return *value;
}

// As a double, 9007199254740993, which is 2^53 + 1, would round to 9007199254740992, so it leaves
// as text that ParseDecimal can read back exactly.
void PushInteger(lua_State* L, int64_t integer) {
    if (integer < -kMostExact || integer > kMostExact) return PushText(L, std::to_string(integer));
    lua_pushnumber(L, static_cast<double>(integer));
}

void PushUnsigned(lua_State* L, uint64_t integer) {
    if (integer > kMostExact) return PushText(L, std::to_string(integer));
    lua_pushnumber(L, static_cast<double>(integer));
}

Fit FitNumber(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TNUMBER ? Fit::Exact : Fit::None;
}

double ReadNumber(lua_State* L, int index, double most) {
    if (lua_type(L, index) != LUA_TNUMBER) Refuse(L, index, "a number");
    const double number = lua_tonumber(L, index);
    // The negated comparison refuses NaN too, which compares false with everything.
    if (!(std::abs(number) <= most)) Refuse(L, index, "a finite number");
    return number;
}

void PushNumber(lua_State* L, double number) {
    lua_pushnumber(L, number);
}

Fit FitText(lua_State* L, int index) {
    if (IsNil(L, index)) return Fit::Accepted;
    if (lua_type(L, index) == LUA_TSTRING) return Fit::Exact;
    return lua_type(L, index) == LUA_TNUMBER ? Fit::Coerced : Fit::None;
}

std::string_view ReadText(lua_State* L, int index) {
    size_t size = 0;
    // lua_tolstring turns a number in the slot itself into a string, so a slot that must stay a
    // number, such as the key of a running lua_next, must not be read directly.
    if (const char* text = lua_tolstring(L, index, &size)) return {text, size};
    if (!IsNil(L, index)) Refuse(L, index, "a string");
    return "";
}

void PushText(lua_State* L, std::string_view text) {
    // An empty view may carry a null pointer, so a literal takes its place.
    lua_pushlstring(L, text.empty() ? "" : text.data(), text.size());
}

void CheckEnum(lua_State* L, int index, const ClassKey& key, int64_t value) {
    if (key.info && !std::ranges::count(key.info->values, value)) Refuse(L, index, "one of " + key.Name());
}

void RefuseObject(lua_State* L, int index, const ClassKey& key, bool isDead) {
    if (!isDead) Refuse(L, index, key.Name());
    throw Mismatch(index, fmt::format("the {} is dead: destroyed or disposed", Describe(L, index)));
}

Fit FitObject(lua_State* L, int index, ClassKey& key, bool takesNil) {
    Object* const object = ToObject(L, index);
    if (!object) return takesNil && IsNil(L, index) ? Fit::Accepted : Fit::None;
    return key.Cast(*object) ? Fit::Exact : Fit::None;
}

void PushObject(lua_State* L, const Object* object) {
    if (!object) return lua_pushnil(L);
    ScriptState::Current()->Objects().Push(L, const_cast<Object&>(*object));
}

Value ReadValue(lua_State* L, int index) {
    switch (lua_type(L, index)) {
        case LUA_TNONE:
        case LUA_TNIL:
            return {};
        case LUA_TBOOLEAN:
            return IsTrue(L, index);
        case LUA_TNUMBER:
            return NumberValue(lua_tonumber(L, index));
        case LUA_TSTRING:
            return std::string(ReadText(L, index));
        default:
            // An object comes out as a shared owner. Tables, functions and the like stay in the VM
            // and are held by reference, without a copy of their contents.
            if (Object* object = ToObject(L, index)) return object->shared_from_this();
            return ReadRef(L, index);
    }
}

void PushValue(lua_State* L, const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::None:
            return lua_pushnil(L);
        case Value::Kind::Bool:
            return PushBool(L, value.AsBool());
        case Value::Kind::Integer:
            return PushInteger(L, value.AsInteger());
        case Value::Kind::Number:
            return PushNumber(L, value.AsNumber());
        case Value::Kind::Text:
            return PushText(L, value.AsText());
        case Value::Kind::List:
            return PushList(L, value.AsList());
        case Value::Kind::Map:
            return PushMap(L, value.AsMap());
        case Value::Kind::Object:
            const auto object = value.AsObject();
            const Object& held = *object;
            // A held ScriptRef stands for a script's own value, so that value goes back instead of
            // a bound object. The test is for this exact type, not for classes derived from it.
            if (&typeid(held) == &typeid(ScriptRef)) return static_cast<const ScriptRef&>(held).Push(L);
            return PushObject(L, &held);
    }
}

std::shared_ptr<ScriptRef> ReadRef(lua_State* L, int index) {
    return ScriptState::Current()->Refs().Of(L, index);
}

Fit FitCallback(lua_State* L, int index) {
    if (IsNil(L, index)) return Fit::Accepted;
    return lua_isfunction(L, index) || IsCallbackPair(L, index) ? Fit::Exact : Fit::None;
}

// Undoes PushCallback: a plain function comes back with a null self, and a marked pair gives its
// parts from positions 1 and 2.
CallbackParts ReadCallback(lua_State* L, int index) {
    if (IsNil(L, index)) return {};
    if (lua_isfunction(L, index)) return {ReadRef(L, index)};
    if (!IsCallbackPair(L, index)) Refuse(L, index, "a function");
    return {ReadPart(L, index, 1), ReadPart(L, index, 2)};
}

void PushCallback(lua_State* L, const ScriptRef* function, const ScriptRef* self) {
    if (!function) return lua_pushnil(L);
    if (!self) return function->Push(L);
    // With a self, the two travel as the table {function, self}. The metatable set at the end is
    // what lets IsCallbackPair know it again.
    PushTable(L, 2, 0);
    function->Push(L);
    SetElement(L, 1);
    self->Push(L);
    SetElement(L, 2);
    luaL_getmetatable(L, kCallbackMetatable);
    lua_setmetatable(L, -2);
}

// Has to run before pairs are used: until then luaL_getmetatable gives nil, so IsCallbackPair
// recognises no table and PushCallback marks none.
void SetCallbackMetatable(lua_State* L) {
    lua_setfield(L, LUA_REGISTRYINDEX, kCallbackMetatable);
}

// With a function and three arguments the top is 4, so 3 are passed. The call itself is
// unprotected, so a script error travels on to whatever protected call encloses it.
void CallAll(lua_State* L, int results) {
    lua_call(L, lua_gettop(L) - 1, results);
}

const ClassInfo& ReadClass(lua_State* L, int index) {
    const ClassRegistry& classes = ScriptState::Current()->Classes();
    if (lua_type(L, index) == LUA_TSTRING) {
        const std::string name(ReadText(L, index));
        if (const ClassInfo* info = classes.Find(name)) return *info;
        throw Mismatch(index, fmt::format("there is no class {}", name));
    }
    // A class table is known by its address, so another table with the same contents is refused.
    for (const auto& [name, info] : classes.All()) {
        if (lua_istable(L, index) && info.table == lua_topointer(L, index)) return info;
    }
    Refuse(L, index, "a class or its name");
}

void PushClass(lua_State* L, const ClassInfo& info) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, info.metatableIndex);
    // The class's table sits in the `__metatable` field of its metatable. Removing the metatable
    // afterwards leaves that one value on the stack.
    lua_getfield(L, -1, "__metatable");
    lua_remove(L, -2);
}

std::string ErrorText(lua_State* L, int index) {
    if (lua_type(L, index) == LUA_TSTRING) return std::string(ReadText(L, index));
    return fmt::format("the error is {}", Describe(L, index));
}

std::string WithTraceback(lua_State* L, lua_State* thread, const std::string& text, int level) {
    // The marker matches what is appended below, so an error that comes through here repeatedly
    // keeps its first traceback.
    if (Text::Contains(text, "\nstack traceback:")) return text;
    luaL_traceback(L, thread, nullptr, level);
    // Copied before the pop, because the view from ReadText lasts no longer than the value on the
    // stack.
    const std::string traceback(ReadText(L, -1));
    lua_pop(L, 1);
    return text + "\n" + traceback;
}

}  // namespace felt::script::Stack
