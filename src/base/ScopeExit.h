#pragma once

#include <utility>

namespace felt {

// Runs a function when the scope is left, by return or by exception.
template <class F>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(F function) : mFunction(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { mFunction(); }

private:
    F mFunction;
};

}  // namespace felt
