#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "base/Value.h"

struct lua_State;

namespace felt::script {

struct ClassInfo;

// How well a script's value suits a parameter. The overload with the best sum is called.
enum class Fit { None, Coerced, Accepted, Exact };

// A parameter's type, without the C++.
struct Type {
    Fit (*fits)(lua_State* L, int index);
    std::string (*name)();
};

// What all C++ functions of one type have in common.
struct Shape {
    // Reads the arguments, calls `target`, pushes the results and returns their number, or kSuspend.
    int (*invoke)(lua_State* L, void* target);
    void (*destroy)(void* target);
    const Type* const* parameters;
    size_t count;
    bool variadic;  // the last parameter takes any number of arguments
    std::string (*resultName)();
};

constexpr int kSuspend = -1;

// A C++ function on its way into an Overload, which will own the target.
struct Callable {
    const Shape* shape;
    void* target;
};

enum class Role { Method, Function, Getter, Setter, StaticGetter, StaticSetter };

// Under one name there may be a member in each of these.
enum class Slot { Call, Get, Set, StaticGet, StaticSet };

Slot SlotOf(Role role);

struct Overload {
    Overload(Role role, Callable callable, Value::List defaults);

    bool HasSelf() const { return role == Role::Method || role == Role::Getter || role == Role::Setter; }

    // The parameters that a script names, as in "(string, integer = 0)".
    std::string Parameters() const;

    Role role;
    const Shape* shape;
    std::shared_ptr<void> target;
    Value::List defaults;
};

// What a script calls: a name with its overloads.
struct Member {
    // Pushes the Lua function that calls this member, which must stay in place while the VM runs.
    void Push(lua_State* L) const;

    std::string name;  // "Class.Member"
    const ClassInfo* owner = nullptr;
    std::vector<Overload> overloads;
};

// Pushes a Lua function that calls a C++ callback and keeps it for as long as it exists.
void PushNativeFunction(lua_State* L, std::string name, Callable callable);

}  // namespace felt::script
