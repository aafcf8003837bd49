#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "script/binding/Convert.h"
#include "script/binding/ScriptTable.h"

// Opens C++ to the scripts, a member a line. The file `script/bindings/XBindings.cpp` defines
// `void BindX(ScriptState& vm)` in `felt::script`; the build finds it, and the order of files does not
// matter.
//
//   Class<Door, LogicNode>(vm, "House.Door")                   // its bound bases; a dot nests the table
//       .Constructors<Door(), Door(int)>()                     // House.Door.New(3)
//       .Addable()                                             // object:AddComponent("Door")
//       .Method("Open", &Door::Open, Defaults(0.5, false))     // for the last two arguments
//       .Method("Knock", Pick<int>(&Door::Knock))              // a name given again is an overload
//       .Method("Knock", [](Door& self, const std::string& who) { self.Knock(who, 1); })
//       .Field("colour", &Door::colour)                        // also an atomic; read-only when const
//       .ReadOnlyField("id", &Door::id)
//       .Property("Width", &Door::Width, &Door::SetWidth)      // read-only without the setter
//       .Function("Count", &Door::Count)                       // static, like the three below
//       .StaticProperty("Instance", &Door::Instance)
//       .Variable("squeaks", &Door::squeaks)
//       .Constant("MaxWidth", Door::kMaxWidth);
//
//   Table(vm, "ComUtil").Function("md5", &ComUtil::md5);       // any number of files may add to one name
//   Enum<Side>(vm, "House.Side", {{"Left", Side::Left}, {"Right", Side::Right}});
//
// Convert.h lists the types that a member may take and return. A class without virtual functions, such as
// Vec3, is a record: it is bound in the same way, and travels as a table with a copy of its fields.
// A method named "__add", "__sub", "__mul", "__div" or "__unm" is that operator.
//
// An exception out of a member is a Lua error that names the class and the member.
namespace felt::script {

// The values of a member's last arguments, for a script that leaves them out or passes nil.
template <class... Values>
Value::List Defaults(Values... values) {
    const auto plain = []<class V>(V value) -> Value {
        if constexpr (std::is_enum_v<V>) {
            return static_cast<int64_t>(value);
        } else {
            return value;
        }
    };
    return {plain(values)...};
}

// The overload of a C++ function or method that has these parameters.
template <class... Args>
struct Picker {
    template <class Result>
    constexpr auto operator()(Result (*function)(Args...)) const {
        return function;
    }
    template <class Result, class Owner>
    constexpr auto operator()(Result (Owner::*method)(Args...)) const {
        return method;
    }
    template <class Result, class Owner>
    constexpr auto operator()(Result (Owner::*method)(Args...) const) const {
        return method;
    }
};

template <class... Args>
constexpr Picker<Args...> Pick;

template <class T, class... Bases>
class Class {
public:
    Class(ScriptState& vm, const char* name) : mInfo(vm.Classes().Open(name)) {
        if constexpr (!std::is_void_v<T>) mInfo.Describe(sKey<T>, {&sKey<Bases>...});
    }

    template <class... Signatures>
    Class& Constructors() {
        static_assert(!std::is_base_of_v<engine::Component, T>, "a component needs an owner: use Addable");
        (AddConstructor(static_cast<Signatures*>(nullptr)), ...);
        return *this;
    }

    Class& Addable() {
        mInfo.addTo = [](engine::SceneObject& owner) -> std::shared_ptr<engine::Component> {
            return owner.AddComponent<T>();
        };
        return *this;
    }

    // A method of T or of a base, or a function or lambda whose first parameter is the object.
    template <class F>
    Class& Method(const char* name, F method) {
        return Add(Role::Method, name, Erase<T>(method));
    }

    template <class F>
    Class& Method(const char* name, F method, const Value::List& defaults) {
        mInfo.Add(Role::Method, name, Erase<T>(method), defaults);
        return *this;
    }

    template <class F>
    Class& Function(const char* name, F function) {
        return Add(Role::Function, name, Erase<T>(function));
    }

    template <class F>
    Class& Function(const char* name, F function, const Value::List& defaults) {
        mInfo.Add(Role::Function, name, Erase<T>(function), defaults);
        return *this;
    }

    template <class Get>
    Class& Property(const char* name, Get get) {
        return Add(Role::Getter, name, Erase<T>(get));
    }

    template <class Get, class Set>
    Class& Property(const char* name, Get get, Set set) {
        return Property(name, get).Add(Role::Setter, name, Erase<T>(set));
    }

    template <class Get>
    Class& StaticProperty(const char* name, Get get) {
        return Add(Role::StaticGetter, name, Erase<T>(get));
    }

    template <class Get, class Set>
    Class& StaticProperty(const char* name, Get get, Set set) {
        return StaticProperty(name, get).Add(Role::StaticSetter, name, Erase<T>(set));
    }

    template <class V, class Owner>
    Class& Field(const char* name, V Owner::*field) {
        if constexpr (std::is_polymorphic_v<T>) {
            ReadOnlyField(name, field);
            if constexpr (kIsWritable<V>) {
                const auto set = [field](T& self, Stored<V> value) { self.*field = std::move(value); };
                Add(Role::Setter, name, Erase<T>(set));
            }
        } else {
            mInfo.fields.push_back(
                {name, &kType<V>,
                 [field](lua_State* L, const void* self) { Push(L, static_cast<const T*>(self)->*field); },
                 [field](lua_State* L, void* self) { static_cast<T*>(self)->*field = Read<V>(L, -1); }});
        }
        return *this;
    }

    template <class V, class Owner>
    Class& ReadOnlyField(const char* name, V Owner::*field) {
        return Property(name, [field](T& self) -> const V& { return self.*field; });
    }

    template <class V>
    Class& Variable(const char* name, V* variable) {
        StaticProperty(name, [variable]() -> const V& { return *variable; });
        if constexpr (kIsWritable<V>) {
            const auto set = [variable](Stored<V> value) { *variable = std::move(value); };
            Add(Role::StaticSetter, name, Erase<T>(set));
        }
        return *this;
    }

    template <class V>
    Class& Constant(const char* name, V value) {
        return StaticProperty(name, [value] { return value; });
    }

private:
    // What only borrows from the script's value must not be kept.
    template <class V>
    static constexpr bool kIsWritable =
        !std::is_const_v<V> && !std::is_pointer_v<V> && !std::is_same_v<V, std::string_view>;

    template <class Made, class... Args>
    void AddConstructor(Made (*)(Args...)) {
        Function("New", [](Args... args) {
            if constexpr (std::is_polymorphic_v<Made>) {
                return std::make_shared<Made>(std::forward<Args>(args)...);
            } else {
                return Made{std::forward<Args>(args)...};
            }
        });
    }

    Class& Add(Role role, const char* name, Callable callable) {
        mInfo.Add(role, name, callable);
        return *this;
    }

    ClassInfo& mInfo;
};

// A namespace or a static class.
using Table = Class<void>;

// A table of numbers. From then on a parameter of type E takes these values and no others.
template <class E>
void Enum(ScriptState& vm, const char* name, std::initializer_list<std::pair<const char*, E>> values) {
    Class<E> table(vm, name);
    for (const auto& [valueName, value] : values) {
        table.Constant(valueName, static_cast<int64_t>(value));
        sKey<E>.info->values.push_back(static_cast<int64_t>(value));
    }
}

// The event that carries a T, which the scripts read as `value`.
template <class T>
void BindEventDataOf(ScriptState& vm, const char* name) {
    Class<EventDataOf<T>, EventData>(vm, name).template Constructors<EventDataOf<T>(EventKey, T)>().Field(
        "value", &EventDataOf<T>::value);
}

}  // namespace felt::script
