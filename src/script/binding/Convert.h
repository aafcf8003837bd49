#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/Delegate.h"
#include "core/EventData.h"
#include "engine/frame/Routine.h"
#include "script/binding/ScriptState.h"
#include "script/binding/Stack.h"

// How C++ values and Lua values stand for each other.
//
//   bool                       a boolean, and nothing else
//   integers, enumerations     a number within the type's range; 64 bits also as a decimal string
//   float, double              a finite number: NaN and infinities never reach C++
//   string, string_view,
//     const char*, EventKey    a string; a number gives its digits and nil the empty text
//   optional<T>                nil or a T: the way to tell nil from an empty text or callback
//   T&                         a live object, never nil. T is an Object, or an interface of one
//   T*, shared_ptr, weak_ptr   a live object or nil
//   a record                   a table with a copy of its fields
//   vector, set, array, ...    a sequence without holes; nil is empty
//   map, vector<pair<K, V>>    a table; nil is empty
//   list, map or record by
//     non-const reference      the caller's table, which gets the changes
//   tuple, pair                as a result: several results
//   Value                      anything; a table or function stays the same Lua value, opaque to C++
//   PlainValue                 anything; tables arrive as Value's lists and maps
//   Varargs                    as the last parameter: all further arguments
//   ClassName                  a class's table or its name
//   std::function, Delegate    a function or Callback(fn, self); nil gives an empty one, as from C++
//   ScriptFunction/ScriptTable the same or a table, kept for C++ to use; empty for nil
//   engine::Routine            what Routine.Start runs and Routine.Yield waits for
namespace felt::script {

struct PlainValue {
    Value value;
};

struct Varargs {
    Value::List values;
};

struct ClassName {
    const ClassInfo* info;
};

// Each has Name, Fits, Read and Push. A type without a converter of its own is a record.
template <class T>
struct Converter {
    static_assert(std::is_class_v<T>, "scripts have no value for this type");

    static std::string Name() { return sKey<T>.Name(); }
    static Fit Fits(lua_State* L, int index) { return Stack::FitRecord(L, index, sKey<T>); }
    static void Push(lua_State* L, const T& record) { Stack::PushRecord(L, sKey<T>, &record); }
    static T Read(lua_State* L, int index) {
        T record{};
        Stack::ReadRecord(L, index, sKey<T>, &record);
        return record;
    }
};

template <class T>
using ConverterOf = Converter<std::remove_cvref_t<T>>;

template <class T>
decltype(auto) Read(lua_State* L, int index) {
    return ConverterOf<T>::Read(L, index);
}

template <class T>
void Push(lua_State* L, const T& value) {
    Converter<std::decay_t<const T>>::Push(L, value);
}

template <class T>
inline constexpr Type kType{&ConverterOf<T>::Fits, &ConverterOf<T>::Name};

// What is assigned to a variable of type T.
template <class T>
using Stored = decltype(Converter<T>::Read(nullptr, 0));

template <>
struct Converter<void> {
    static std::string Name() { return {}; }
};

template <>
struct Converter<std::nullptr_t> {
    static void Push(lua_State* L, std::nullptr_t) { Stack::PushNil(L); }
};

template <>
struct Converter<bool> {
    static std::string Name() { return "boolean"; }
    static constexpr auto& Fits = Stack::FitBool;
    static constexpr auto& Read = Stack::ReadBool;
    static constexpr auto& Push = Stack::PushBool;
};

template <std::integral T>
struct Converter<T> {
    static constexpr int64_t kLeast = std::numeric_limits<T>::min();
    static constexpr int64_t kMost = std::numeric_limits<T>::max();

    static std::string Name() { return "integer"; }
    static Fit Fits(lua_State* L, int index) { return Stack::FitInteger(L, index, kLeast, kMost); }
    static T Read(lua_State* L, int index) {
        return static_cast<T>(Stack::ReadInteger(L, index, kLeast, kMost));
    }
    static constexpr auto& Push = Stack::PushInteger;
};

template <>
struct Converter<uint64_t> {
    static std::string Name() { return "integer"; }
    static constexpr auto& Fits = Stack::FitUnsigned;
    static constexpr auto& Read = Stack::ReadUnsigned;
    static constexpr auto& Push = Stack::PushUnsigned;
};

template <std::floating_point T>
struct Converter<T> {
    static std::string Name() { return "number"; }
    static constexpr auto& Fits = Stack::FitNumber;
    static constexpr auto& Push = Stack::PushNumber;
    static T Read(lua_State* L, int index) {
        return static_cast<T>(Stack::ReadNumber(L, index, std::numeric_limits<T>::max()));
    }
};

template <class T>
requires std::is_enum_v<T>
struct Converter<T> : Converter<std::underlying_type_t<T>> {
    static std::string Name() { return sKey<T>.info ? sKey<T>.Name() : "integer"; }
    static void Push(lua_State* L, T value) { Stack::PushInteger(L, static_cast<int64_t>(value)); }
    static T Read(lua_State* L, int index) {
        const auto value = script::Read<std::underlying_type_t<T>>(L, index);
        Stack::CheckEnum(L, index, sKey<T>, value);
        return static_cast<T>(value);
    }
};

template <>
struct Converter<std::string_view> {
    static std::string Name() { return "string"; }
    static constexpr auto& Fits = Stack::FitText;
    static constexpr auto& Read = Stack::ReadText;
    static constexpr auto& Push = Stack::PushText;
};

template <>
struct Converter<std::string> : Converter<std::string_view> {
    static std::string Read(lua_State* L, int index) { return std::string(Stack::ReadText(L, index)); }
};

template <>
struct Converter<const char*> : Converter<std::string_view> {
    static const char* Read(lua_State* L, int index) { return Stack::ReadText(L, index).data(); }
    static void Push(lua_State* L, const char* text) { text ? Stack::PushText(L, text) : Stack::PushNil(L); }
};

template <>
struct Converter<EventKey> : Converter<std::string> {
    static EventKey Read(lua_State* L, int index) { return script::Read<std::string>(L, index); }
    static void Push(lua_State* L, const EventKey& key) { Stack::PushText(L, key.name); }
};

template <class T>
struct Converter<std::optional<T>> {
    static std::string Name() { return Converter<T>::Name() + "?"; }
    static Fit Fits(lua_State* L, int index) {
        return Stack::IsNil(L, index) ? Fit::Accepted : Converter<T>::Fits(L, index);
    }
    static std::optional<T> Read(lua_State* L, int index) {
        if (Stack::IsNil(L, index)) return std::nullopt;
        return script::Read<T>(L, index);
    }
    static void Push(lua_State* L, const std::optional<T>& value) {
        value ? script::Push(L, *value) : Stack::PushNil(L);
    }
};

template <class T>
struct Converter<std::atomic<T>> : Converter<T> {};

// Objects

template <class T>
requires std::is_polymorphic_v<T>
struct Converter<T> {
    static std::string Name() { return sKey<T>.Name(); }
    static Fit Fits(lua_State* L, int index) { return Stack::FitObject(L, index, sKey<T>, false); }
    static T& Read(lua_State* L, int index) { return *static_cast<T*>(Stack::ReadObject(L, index, sKey<T>)); }
    static void Push(lua_State* L, const T& object) {
        Stack::PushObject(L, &dynamic_cast<const Object&>(object));
    }
};

template <class T>
struct Converter<T*> {
    static_assert(std::is_polymorphic_v<T>, "scripts can hold a pointer only to an Object");
    using Plain = std::remove_const_t<T>;

    static std::string Name() { return sKey<Plain>.Name() + "?"; }
    static Fit Fits(lua_State* L, int index) { return Stack::FitObject(L, index, sKey<Plain>, true); }
    static T* Read(lua_State* L, int index) {
        return Stack::IsNil(L, index) ? nullptr : &script::Read<T>(L, index);
    }
    static void Push(lua_State* L, const T* object) {
        Stack::PushObject(L, dynamic_cast<const Object*>(object));
    }
};

template <class T>
struct Converter<std::shared_ptr<T>> : Converter<T*> {
    static void Push(lua_State* L, const std::shared_ptr<T>& object) { Converter<T*>::Push(L, object.get()); }
    static std::shared_ptr<T> Read(lua_State* L, int index) {
        T* const object = Converter<T*>::Read(L, index);
        return object ? std::shared_ptr<T>(Stack::ToObject(L, index)->shared_from_this(), object) : nullptr;
    }
};

template <class T>
struct Converter<std::weak_ptr<T>> : Converter<std::shared_ptr<T>> {
    static void Push(lua_State* L, const std::weak_ptr<T>& object) { script::Push(L, object.lock()); }
};

template <>
struct Converter<ClassName> {
    static std::string Name() { return "class"; }
    static ClassName Read(lua_State* L, int index) { return {&Stack::ReadClass(L, index)}; }
    static void Push(lua_State* L, ClassName type) { Stack::PushClass(L, *type.info); }
    static Fit Fits(lua_State* L, int index) {
        return Stack::IsTable(L, index) || Stack::FitText(L, index) == Fit::Exact ? Fit::Exact : Fit::None;
    }
};

// Any value

template <>
struct Converter<Value> {
    static std::string Name() { return "any"; }
    static Fit Fits(lua_State*, int) { return Fit::Accepted; }
    static constexpr auto& Read = Stack::ReadValue;
    static constexpr auto& Push = Stack::PushValue;
};

template <>
struct Converter<PlainValue> : Converter<Value> {
    static PlainValue Read(lua_State* L, int index) { return {Stack::ReadPlainValue(L, index)}; }
    static void Push(lua_State* L, const PlainValue& plain) { Stack::PushValue(L, plain.value); }
};

template <>
struct Converter<Varargs> : Converter<Value> {
    static std::string Name() { return "..."; }
    static Varargs Read(lua_State* L, int index) {
        Varargs rest;
        for (; index <= Stack::Top(L); ++index) rest.values.push_back(Stack::ReadValue(L, index));
        return rest;
    }
};

// Containers

template <class T>
concept Container = !std::is_polymorphic_v<T> && requires(T container) {
    typename T::value_type;
    container.begin();
    container.size();
};

template <class T>
concept PairContainer = Container<T> && requires {
    typename T::value_type::second_type;
};

template <Container T>
struct Converter<T> {
    using Element = typename T::value_type;

    static std::string Name() { return "{" + Converter<Element>::Name() + "}"; }
    static Fit Fits(lua_State* L, int index) { return Stack::FitTable(L, index, &kType<Element>); }

    static T Read(lua_State* L, int index) {
        T list{};
        size_t count = 0;
        Stack::ForEachElement(L, index, std::is_same_v<Element, Value>, [&](lua_State*) {
            if constexpr (requires { list.clear(); }) {
                list.insert(list.end(), script::Read<Element>(L, -1));
            } else {
                if (count == list.size()) Stack::Refuse(L, -1, "no more");
                list[count] = script::Read<Element>(L, -1);
            }
            ++count;
        });
        return list;
    }

    static void Push(lua_State* L, const T& list) {
        Stack::PushTable(L, list.size(), 0);
        size_t position = 0;
        for (const Element& element : list) {
            script::Push(L, element);
            Stack::SetElement(L, ++position);
        }
    }
};

template <PairContainer T>
struct Converter<T> {
    using Key = std::remove_const_t<typename T::value_type::first_type>;
    using Mapped = typename T::value_type::second_type;

    static std::string Name() {
        return "{[" + Converter<Key>::Name() + "] = " + Converter<Mapped>::Name() + "}";
    }
    static Fit Fits(lua_State* L, int index) { return Stack::FitTable(L, index, nullptr); }

    // A table has no order, so a list of pairs gets that of the keys.
    static T Read(lua_State* L, int index) {
        T map;
        Stack::ForEachEntry(L, index, [&](lua_State*) {
            Key key = script::Read<Key>(L, -2);
            map.insert(map.end(), {std::move(key), script::Read<Mapped>(L, -1)});
        });
        if constexpr (!requires { typename T::mapped_type; }) {
            std::sort(map.begin(), map.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        }
        return map;
    }

    static void Push(lua_State* L, const T& map) {
        Stack::PushTable(L, 0, map.size());
        for (const auto& [key, mapped] : map) {
            script::Push(L, key);
            script::Push(L, mapped);
            Stack::SetEntry(L);
        }
    }
};

// With commas between them.
std::string JoinNames(std::initializer_list<std::string (*)()> names);

// Calling C++

// The result of a function that makes the routine running on `thread` wait.
struct Suspension {
    lua_State* thread;
};

template <class Result>
struct Results {
    static constexpr auto& Name = ConverterOf<Result>::Name;
    static int Push(lua_State* L, const Result& result) {
        script::Push(L, result);
        return 1;
    }
};

template <>
struct Results<void> : Converter<void> {};

template <class... Parts>
struct Results<std::tuple<Parts...>> {
    static std::string Name() { return JoinNames({&ConverterOf<Parts>::Name...}); }
    static int Push(lua_State* L, const std::tuple<Parts...>& results) {
        std::apply([L](const auto&... part) { (script::Push(L, part), ...); }, results);
        return sizeof...(Parts);
    }
};

template <class First, class Second>
struct Results<std::pair<First, Second>> : Results<std::tuple<First, Second>> {};

template <>
struct Results<Suspension> : Converter<void> {
    static int Push(lua_State* L, Suspension suspension);
};

template <>
struct Converter<engine::Routine> {
    static std::string Name() { return "routine"; }
    static Fit Fits(lua_State* L, int index);
    static engine::Routine Read(lua_State* L, int index);
};

template <>
struct Results<engine::Routine> : Converter<engine::Routine> {
    // The objects among the call's arguments are held until the routine ends.
    static int Push(lua_State* L, engine::Routine routine);
};

// An argument that C++ may change: the caller's table follows, unless the call fails.
template <class T>
class InOut {
public:
    static_assert(std::is_class_v<T> && !std::is_same_v<T, std::string> && !std::is_same_v<T, Value>,
                  "return an out parameter from a lambda, in a tuple");

    InOut(lua_State* L, int index) : mState(L), mIndex(index), mValue(Read<T>(L, index)) {}
    ~InOut() noexcept(false) {
        if (std::uncaught_exceptions() > mExceptions || !mIsTable) return;
        Push(mState, mValue);
        Stack::ReplaceContents(mState, mIndex);
    }

    operator T&() { return mValue; }

private:
    lua_State* mState;
    int mIndex;
    T mValue;
    bool mIsTable = Stack::IsTable(mState, mIndex);
    int mExceptions = std::uncaught_exceptions();
};

template <class Parameter>
struct Argument : ConverterOf<Parameter> {};

template <class T>
requires(!std::is_const_v<T> && !std::is_polymorphic_v<T>) struct Argument<T&> {
    static InOut<T> Read(lua_State* L, int index) { return {L, index}; }
};

template <class F, class Result, class Indexes, class... Parameters>
struct Thunk;

template <class F, class Result, int... I, class... Parameters>
struct Thunk<F, Result, std::integer_sequence<int, I...>, Parameters...> {
    using Out = Results<std::remove_cvref_t<Result>>;

    static int Invoke([[maybe_unused]] lua_State* L, void* target) {
        F& function = *static_cast<F*>(target);
        if constexpr (std::is_void_v<Result>) {
            function(Argument<Parameters>::Read(L, I + 1)...);
            return 0;
        } else {
            return Out::Push(L, function(Argument<Parameters>::Read(L, I + 1)...));
        }
    }

    static void Destroy(void* target) { delete static_cast<F*>(target); }

    static constexpr const Type* kParameters[] = {&kType<std::remove_cvref_t<Parameters>>..., nullptr};
    static constexpr Shape kShape{Invoke,
                                  Destroy,
                                  kParameters,
                                  sizeof...(Parameters),
                                  (std::is_same_v<std::remove_cvref_t<Parameters>, Varargs> || ...),
                                  &Out::Name};
};

template <class F, class Result, class... Parameters>
using ThunkOf = Thunk<F, Result, std::make_integer_sequence<int, sizeof...(Parameters)>, Parameters...>;

// A method as a function whose first parameter is the object.
template <class Self, class Pointer, class Result, class... Args>
struct MethodCall {
    Result operator()(Self& self, Args... args) const { return (self.*method)(std::forward<Args>(args)...); }
    Pointer method;
};

// These are never called: they name the thunk for a function, a lambda or a method.
template <class F, class Result, class... Args>
ThunkOf<F, Result, Args...> FunctionThunk(Result (*)(Args...));
template <class F, class Result, class Closure, class... Args>
ThunkOf<F, Result, Args...> FunctionThunk(Result (Closure::*)(Args...) const);
template <class Self, class Pointer, class Result, class Owner, class... Args>
MethodCall<Self, Pointer, Result, Args...> MethodCallOf(Result (Owner::*)(Args...));
template <class Self, class Pointer, class Result, class Owner, class... Args>
MethodCall<Self, Pointer, Result, Args...> MethodCallOf(Result (Owner::*)(Args...) const);

// A function, a lambda or a method of Self, without its type.
template <class Self, class F>
Callable Erase(F function) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        return Erase<Self>(decltype(MethodCallOf<Self, F>(function)){function});
    } else if constexpr (std::is_pointer_v<F>) {
        return {&decltype(FunctionThunk<F>(function))::kShape, new F(function)};
    } else {
        return {&decltype(FunctionThunk<F>(&F::operator()))::kShape, new F(std::move(function))};
    }
}

// Calling scripts

// A script's function, with its self if it has one. Main thread only.
class ScriptFunction {
public:
    ScriptFunction() = default;
    explicit ScriptFunction(CallbackParts parts) : mParts(std::move(parts)) {}

    explicit operator bool() const { return mParts.function != nullptr; }
    const CallbackParts& Parts() const { return mParts; }

    // Throws a ScriptError when the function fails, and an Error when its result is of another type.
    // A result of nil, no function and no VM all give the type's empty value. The function may delete
    // this object.
    template <class Result = void, class... Args>
    Result Call(const Args&... args) const {
        if constexpr (std::is_void_v<Result>) {
            Run([&]([[maybe_unused]] lua_State* L) {
                (Push(L, args), ...);
                Stack::CallAll(L, 0);
            });
        } else {
            Result result{};
            Run([&](lua_State* L) {
                (Push(L, args), ...);
                Stack::CallAll(L, 1);
                if constexpr (std::is_same_v<Result, bool>) {
                    result = Stack::IsTrue(L, -1);
                } else if (!Stack::IsNil(L, -1)) {
                    result = Read<Result>(L, -1);
                }
            });
            return result;
        }
    }

private:
    // Runs `call` with the function and its self on the stack.
    void Run(StackAction call) const;

    CallbackParts mParts;
};

template <>
struct Converter<ScriptFunction> {
    static std::string Name() { return "function"; }
    static constexpr auto& Fits = Stack::FitCallback;
    static ScriptFunction Read(lua_State* L, int index) {
        return ScriptFunction(Stack::ReadCallback(L, index));
    }
    static void Push(lua_State* L, const ScriptFunction& function) {
        Stack::PushCallback(L, function.Parts().function.get(), function.Parts().self.get());
    }
};

// The identity of a delegate that calls a script, and the way back from it. False for any other delegate.
DelegateId IdOf(const ScriptFunction& function);
bool PushScriptDelegate(lua_State* L, const DelegateId& id);

std::string CallbackName(std::initializer_list<std::string (*)()> parameters, std::string (*result)());

template <class Result, class... Args>
struct Converter<std::function<Result(Args...)>> : Converter<ScriptFunction> {
    using Function = std::function<Result(Args...)>;

    struct Caller {
        Result operator()(Args... args) const { return function.Call<Result>(args...); }
        ScriptFunction function;
    };

    static std::string Name() {
        return CallbackName({&ConverterOf<Args>::Name...}, &ConverterOf<Result>::Name);
    }
    static Function Read(lua_State* L, int index) {
        ScriptFunction function = script::Read<ScriptFunction>(L, index);
        if (!function) return {};
        return Caller{std::move(function)};
    }

    static void Push(lua_State* L, const Function& function) {
        if (!function) return Stack::PushNil(L);
        if (const Caller* caller = function.template target<Caller>()) {
            return script::Push(L, caller->function);
        }
        PushNativeFunction(L, "callback", Erase<void>(function));
    }
};

template <class Signature>
struct Converter<Delegate<Signature>> : Converter<std::function<Signature>> {
    static Delegate<Signature> Read(lua_State* L, int index) {
        const ScriptFunction function = script::Read<ScriptFunction>(L, index);
        if (!function) return {};
        return {typename Converter<std::function<Signature>>::Caller{function}, IdOf(function)};
    }

    static void Push(lua_State* L, const Delegate<Signature>& delegate) {
        if (!delegate) return Stack::PushNil(L);
        if (!PushScriptDelegate(L, delegate.Id())) PushNativeFunction(L, "callback", Erase<void>(delegate));
    }
};

}  // namespace felt::script
