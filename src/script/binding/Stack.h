#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/Error.h"
#include "base/Value.h"
#include "script/binding/ClassInfo.h"
#include "script/binding/ScriptRef.h"

// The calls of the VM's C interface that a bound call makes inline, as its header declares them. The header
// itself stays out of the floors above, which instantiate the converters.
extern "C" {
int lua_type(lua_State* L, int index);
double lua_tonumber(lua_State* L, int index);
void* lua_touserdata(lua_State* L, int index);
size_t lua_objlen(lua_State* L, int index);
void lua_pushboolean(lua_State* L, int flag);
}

namespace felt::script {

// Borrows a callable for the length of a call, without allocating.
class StackAction {
public:
    template <class F>
    StackAction(const F& function)
        : mFunction(&function), mCall([](const void* f, lua_State* L) { (*static_cast<const F*>(f))(L); }) {}

    void operator()(lua_State* L) const { mCall(mFunction, L); }

private:
    const void* mFunction;
    void (*mCall)(const void*, lua_State*);
};

// A script's value that is not what C++ needs.
class Mismatch : public Error {
public:
    Mismatch(int index, const std::string& text) : Error(text), index(index) {}

    const int index;  // on the stack
};

// A script function, and the table or object that it gets as its first argument, if any.
struct CallbackParts {
    std::shared_ptr<ScriptRef> function;
    std::shared_ptr<ScriptRef> self;
};

// The Lua stack as the converters use it, which keeps Lua's headers and most code out of their templates.
// Reading runs no script code, and throws a Mismatch.
namespace Stack {

int Top(lua_State* L);
bool IsNil(lua_State* L, int index);
bool IsTrue(lua_State* L, int index);
bool IsTable(lua_State* L, int index);
void PushNil(lua_State* L);

// What the value is, for a message: "a string", "nil", "GameFlag".
std::string Describe(lua_State* L, int index);
[[noreturn]] void Refuse(lua_State* L, int index, const std::string& expected);

Fit FitBool(lua_State* L, int index);
bool ReadBool(lua_State* L, int index);
inline void PushBool(lua_State* L, bool flag) {
    lua_pushboolean(L, flag);
}

// A fraction is cut off. Beyond 32 bits a decimal string will do, and is what goes out beyond 53.
Fit FitInteger(lua_State* L, int index, int64_t least, int64_t most);
constexpr int kNumberType = 3;  // LUA_TNUMBER
int64_t ReadAnyInteger(lua_State* L, int index, int64_t least, int64_t most);
// A bound call spends a good part of its time on its arguments, so the common case stays inline.
inline int64_t ReadInteger(lua_State* L, int index, int64_t least, int64_t most) {
    if (lua_type(L, index) == kNumberType) {
        const double number = lua_tonumber(L, index);
        if (number >= -0x1p63 && number < 0x1p63) {
            const auto value = static_cast<int64_t>(number);
            if (value >= least && value <= most) return value;
        }
    }
    return ReadAnyInteger(L, index, least, most);
}
Fit FitUnsigned(lua_State* L, int index);
uint64_t ReadUnsigned(lua_State* L, int index);
void PushInteger(lua_State* L, int64_t integer);
void PushUnsigned(lua_State* L, uint64_t integer);

// Refuses NaN and whatever is further from zero than `most`.
Fit FitNumber(lua_State* L, int index);
double ReadNumber(lua_State* L, int index, double most);
void PushNumber(lua_State* L, double number);

// Nil is the empty text, and a number its digits. The view ends with a zero, and lasts as the value does.
Fit FitText(lua_State* L, int index);
std::string_view ReadText(lua_State* L, int index);
void PushText(lua_State* L, std::string_view text);

// Throws unless `value`, read from `index`, is one of the enumeration's, if that is bound.
void CheckEnum(lua_State* L, int index, const ClassKey& key, int64_t value);

// Null for any other value; the object may be dead.
inline Object* ToObject(lua_State* L, int index);
Fit FitObject(lua_State* L, int index, ClassKey& key, bool takesNil);
// The live object as the key's class. Inline, after ScriptState.
inline void* ReadObject(lua_State* L, int index, ClassKey& key);
[[noreturn]] void RefuseObject(lua_State* L, int index, const ClassKey& key, bool isDead);
void PushObject(lua_State* L, const Object* object);

Value ReadValue(lua_State* L, int index);
// Tables become lists and maps, all the way down.
Value ReadPlainValue(lua_State* L, int index);
void PushValue(lua_State* L, const Value& value);

std::shared_ptr<ScriptRef> ReadRef(lua_State* L, int index);

// Nil has no parts.
Fit FitCallback(lua_State* L, int index);
CallbackParts ReadCallback(lua_State* L, int index);
void PushCallback(lua_State* L, const ScriptRef* function, const ScriptRef* self);
// Pops the metatable of what `Callback(fn, self)` makes.
void SetCallbackMetatable(lua_State* L);
// Calls what lies at the bottom of the stack with all that lies above it.
void CallAll(lua_State* L, int results);

// A table fits by its first element, a map by any table; nil counts as empty.
Fit FitTable(lua_State* L, int index, const Type* element);
// The element is at -1 during the visit; an entry's key is at -2.
void ForEachElement(lua_State* L, int index, bool takesHoles, StackAction visit);
void ForEachEntry(lua_State* L, int index, StackAction visit);
void PushTable(lua_State* L, size_t elements, size_t entries);
// These pop what they store in the table below it.
void SetElement(lua_State* L, size_t position);
void SetEntry(lua_State* L);
// Pops a table and gives its entries to the one at `index`, in place of those that it had.
void ReplaceContents(lua_State* L, int index);

// A field that the table lacks keeps its value.
Fit FitRecord(lua_State* L, int index, const ClassKey& key);
void ReadRecord(lua_State* L, int index, const ClassKey& key, void* record);
void PushRecord(lua_State* L, const ClassKey& key, const void* record);

// A class given by its name or its table.
const ClassInfo& ReadClass(lua_State* L, int index);
void PushClass(lua_State* L, const ClassInfo& info);

// The text of an error value of any type.
std::string ErrorText(lua_State* L, int index);
// `text` with the frames of `thread` from `level` on, unless it has a traceback already.
std::string WithTraceback(lua_State* L, lua_State* thread, const std::string& text, int level);

}  // namespace Stack

}  // namespace felt::script
