#include "script/binding/Member.h"

#include <fmt/format.h>

#include <lua.hpp>

#include "base/Json.h"
#include "script/binding/ScriptState.h"
#include "script/binding/Stack.h"

namespace felt::script {
namespace {

struct NativeFunction : Object {
    Member member;
};

// Arguments that are nil at the end count as left out.
int CountGiven(lua_State* L) {
    int given = lua_gettop(L);
    while (given > 0 && lua_isnil(L, given)) --given;
    return given;
}

// Negative when the arguments do not fit. An argument that fits better outweighs any that are left out.
int Score(lua_State* L, const Overload& overload, int given) {
    constexpr int kWeight = 64;
    const Shape& shape = *overload.shape;
    const int count = static_cast<int>(shape.count);
    const int firstDefault = count - static_cast<int>(overload.defaults.size()) + 1;
    if (given > count && !shape.variadic) return -1;

    int score = kWeight - count;
    for (int index = 1; index <= count; ++index) {
        const bool takesDefault = index >= firstDefault && lua_isnoneornil(L, index);
        const Fit fit = takesDefault ? Fit::Accepted : shape.parameters[index - 1]->fits(L, index);
        if (fit == Fit::None) return -1;
        if (index <= given) score += static_cast<int>(fit) * kWeight;
    }
    return score;
}

// A wrong or dead object is the likeliest cause of any other mismatch, and has the better message.
void CheckSelf(lua_State* L, const Member& member, const Overload& overload) {
    ClassKey* const key = member.owner ? member.owner->key : nullptr;
    if (overload.HasSelf() && key && key->cast) Stack::ReadObject(L, 1, *key);
}

[[noreturn]] void ThrowNoOverload(lua_State* L, const Member& member, int given) {
    const bool skipsSelf = member.overloads.front().HasSelf();
    CheckSelf(L, member, member.overloads.front());
    std::vector<std::string> passed, offered;
    for (int index = skipsSelf ? 2 : 1; index <= given; ++index) passed.push_back(Stack::Describe(L, index));
    for (const Overload& overload : member.overloads) offered.push_back(overload.Parameters());
    throw Error("takes {}, not ({})", fmt::join(offered, " or "), fmt::join(passed, ", "));
}

const Overload& Choose(lua_State* L, const Member& member) {
    const int given = CountGiven(L);
    const Overload* best = &member.overloads.front();
    if (member.overloads.size() == 1) {
        if (best->shape->variadic || given <= static_cast<int>(best->shape->count)) return *best;
        ThrowNoOverload(L, member, given);
    }

    int bestScore = -1;
    for (const Overload& overload : member.overloads) {
        if (const int score = Score(L, overload, given); score > bestScore) {
            best = &overload;
            bestScore = score;
        }
    }
    if (bestScore < 0) ThrowNoOverload(L, member, given);
    return *best;
}

void FillDefaults(lua_State* L, const Overload& overload) {
    int index = static_cast<int>(overload.shape->count - overload.defaults.size());
    lua_settop(L, static_cast<int>(overload.shape->count));
    for (const Value& value : overload.defaults) {
        if (!lua_isnil(L, ++index)) continue;
        Stack::PushValue(L, value);
        lua_replace(L, index);
    }
}

std::string NameArgument(const Overload& overload, int index) {
    if (overload.HasSelf() && --index == 0) return "self";
    if (overload.role == Role::Setter || overload.role == Role::StaticSetter) return "the value";
    return fmt::format("argument {}", index);
}

// Pushes "file:line: Class.Member: what went wrong".
void PushFailure(lua_State* L, const Member& member, const Overload& overload, const std::exception& error) {
    // A script's own error is only passing through, and has said where it happened.
    if (dynamic_cast<const ScriptError*>(&error)) return lua_pushstring(L, error.what());

    const auto* mismatch = dynamic_cast<const Mismatch*>(&error);
    try {
        if (mismatch && mismatch->index > 1) CheckSelf(L, member, overload);
    } catch (const Mismatch& wrongSelf) {
        return PushFailure(L, member, overload, wrongSelf);
    }

    std::string text = member.name;
    if (Object* self = overload.HasSelf() ? Stack::ToObject(L, 1) : nullptr) {
        const ClassInfo& actual = ScriptState::Current()->Classes().Of(*self);
        if (&actual != member.owner) text += fmt::format(" (on {})", actual.name);
    }
    text += ": ";
    if (mismatch && mismatch->index > 0) {
        text += NameArgument(overload, mismatch->index) + ": ";
    }
    text += error.what();
    luaL_where(L, 1);
    Stack::PushText(L, text);
    lua_concat(L, 2);
}

// Raises the error at the top of the stack. The member may have run scripts on another Lua thread, which the
// VM takes for the current one until a call begins or returns. An error does neither, and compiled code
// after the script's pcall would go on with the wrong thread.
int Raise(lua_State* L) {
    lua_pushcfunction(L, [](lua_State*) { return 0; });
    lua_call(L, 0, 0);
    return lua_error(L);
}

// The upvalue of a member's Lua function. It repeats what a call that needs no choosing takes from the
// member.
struct Entry {
    int mostArguments;  // negative when there are overloads or defaults
    int (*invoke)(lua_State*, void*);
    void* target;
    const Member* member;
};

constexpr int kFailed = kSuspend - 1;

// Errors and yields leave from here, where no C++ frame is in their way.
int Leave(lua_State* L, int outcome) {
    return outcome == kFailed ? Raise(L) : lua_yield(L, 0);
}

[[gnu::noinline]] int ChooseAndCall(lua_State* L, const Member& member) {
    const Overload* overload = &member.overloads.front();
    try {
        if (ObjectTable::IsReleaseDue()) ScriptState::Current()->Objects().Release(L);
        overload = &Choose(L, member);
        if (!overload->defaults.empty()) FillDefaults(L, *overload);
        return overload->shape->invoke(L, overload->target.get());
    } catch (const std::exception& error) {
        PushFailure(L, member, *overload, error);
        return kFailed;
    }
}

int Dispatch(lua_State* L) {
    const Entry& entry = *static_cast<const Entry*>(lua_touserdata(L, lua_upvalueindex(1)));
    int outcome = kFailed;
    if (lua_gettop(L) > entry.mostArguments || ObjectTable::IsReleaseDue()) {
        outcome = ChooseAndCall(L, *entry.member);
    } else {
        try {
            outcome = entry.invoke(L, entry.target);
        } catch (const std::exception& error) {
            PushFailure(L, *entry.member, entry.member->overloads.front(), error);
        }
    }
    return outcome >= 0 ? outcome : Leave(L, outcome);
}

void PushEntry(lua_State* L, const Member& member) {
    const Overload& first = member.overloads.front();
    const bool isPlain = member.overloads.size() == 1 && first.defaults.empty();
    new (lua_newuserdata(L, sizeof(Entry))) Entry{isPlain ? static_cast<int>(first.shape->count) : -1,
                                                  first.shape->invoke, first.target.get(), &member};
}

std::string Literal(const Value& value) {
    return value.IsNone() ? "nil" : Json::Write(value);
}

}  // namespace

Slot SlotOf(Role role) {
    constexpr Slot kSlots[] = {Slot::Call, Slot::Call,      Slot::Get,
                               Slot::Set,  Slot::StaticGet, Slot::StaticSet};
    return kSlots[static_cast<size_t>(role)];
}

Overload::Overload(Role role, Callable callable, Value::List defaults)
    : role(role),
      shape(callable.shape),
      target(callable.target, callable.shape->destroy),
      defaults(std::move(defaults)) {}

std::string Overload::Parameters() const {
    const size_t firstDefault = shape->count - defaults.size();
    std::vector<std::string> names;
    for (size_t i = HasSelf() ? 1 : 0; i < shape->count; ++i) {
        names.push_back(shape->parameters[i]->name());
        if (i >= firstDefault) names.back() += " = " + Literal(defaults[i - firstDefault]);
    }
    return fmt::format("({})", fmt::join(names, ", "));
}

void Member::Push(lua_State* L) const {
    PushEntry(L, *this);
    lua_pushcclosure(L, Dispatch, 1);
}

void PushNativeFunction(lua_State* L, std::string name, Callable callable) {
    const auto function = std::make_shared<NativeFunction>();
    function->member.name = std::move(name);
    function->member.overloads.emplace_back(Role::Function, callable, Value::List());
    PushEntry(L, function->member);
    Stack::PushObject(L, function.get());
    lua_pushcclosure(L, Dispatch, 2);
}

}  // namespace felt::script
