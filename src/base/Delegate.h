#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "base/Object.h"

namespace felt {

// Says which function runs on which object, so that two delegates made apart can be told equal.
struct DelegateId {
    const void* target = nullptr;
    std::array<uintptr_t, 2> function{};

    // For a pointer to a function, to a method or to whatever stands for one.
    template <class Pointer>
    static DelegateId Of(Pointer function, const void* target = nullptr) {
        static_assert(sizeof(Pointer) <= sizeof(DelegateId::function));
        DelegateId id{target};
        std::memcpy(id.function.data(), &function, sizeof(Pointer));
        return id;
    }

    bool operator==(const DelegateId&) const = default;
};

template <class Signature>
class Delegate;

// A callback that can be compared, for lists that refuse duplicates or remove by value. Where nobody
// compares, use std::function. One made from a lambda equals its own copies only.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    Delegate() = default;
    Delegate(std::nullptr_t) {}
    Delegate(Function function, DelegateId id)
        : mFunction(function ? std::make_shared<const Function>(std::move(function)) : nullptr), mId(id) {}

    template <class F>
    requires(!std::is_same_v<F, Delegate> && std::is_invocable_r_v<Result, F&, Args...>) Delegate(F function)
        : Delegate(Function(std::move(function)), {}) {
        mId.target = mFunction.get();
    }

    // The function survives the call even if it overwrites this delegate.
    Result operator()(Args... args) const {
        const auto function = mFunction;
        if (!function) throw std::bad_function_call();
        return (*function)(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return mFunction != nullptr; }
    bool operator==(const Delegate& other) const { return mId == other.mId; }
    const DelegateId& Id() const { return mId; }

private:
    std::shared_ptr<const Function> mFunction;
    DelegateId mId;
};

// A method as a callback. It holds `owner` weakly and does nothing once the owner is dead or gone.
template <class Owner, class Base, class... Args>
Delegate<void(Args...)> Bind(Owner* owner, void (Base::*method)(Args...)) {
    auto call = [weak = Weak(owner), method](Args... args) {
        if (const auto held = weak.lock(); Exists(held)) (held.get()->*method)(std::forward<Args>(args)...);
    };
    return {std::move(call), DelegateId::Of(method, static_cast<const Object*>(owner))};
}

// The same for a lambda, which may then capture `this`: `WhileAlive(this, [this](int code) { ... })`.
template <class F>
auto WhileAlive(Object* owner, F function) {
    return [weak = Weak(owner), function = std::move(function)](auto&&... args) {
        if (const auto held = weak.lock(); Exists(held)) function(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace felt
