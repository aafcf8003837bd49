/*
 * Names callback types, gives script delegates an identity that leads back to their function, and
 * runs script functions.
 */
#include "script/binding/Convert.h"

namespace felt::script {
namespace {

// Its address marks the delegates that call scripts.
const char kScriptTarget = 0;

}  // namespace

std::string JoinNames(std::initializer_list<std::string (*)()> names) {
    std::string joined;
    for (const auto name : names) joined += (joined.empty() ? "" : ", ") + name();
    return joined;
}

// Parameters "integer" and "string" with the result "boolean" give "function(integer, string):
// boolean"; an empty result name drops the colon.
std::string CallbackName(std::initializer_list<std::string (*)()> parameters, std::string (*result)()) {
    const std::string resultName = result();
    return "function(" + JoinNames(parameters) + (resultName.empty() ? ")" : "): " + resultName);
}

DelegateId IdOf(const ScriptFunction& function) {
    const auto& [callee, self] = function.Parts();
    // The id holds bare addresses and owns nothing; the ScriptFunction inside the delegate keeps
    // both references alive.
    return {&kScriptTarget,
            {reinterpret_cast<uintptr_t>(callee.get()), reinterpret_cast<uintptr_t>(self.get())}};
}

bool PushScriptDelegate(lua_State* L, const DelegateId& id) {
    if (id.target != &kScriptTarget) return false;
    Stack::PushCallback(L, reinterpret_cast<const ScriptRef*>(id.function[0]),
                        reinterpret_cast<const ScriptRef*>(id.function[1]));
    return true;
}

void ScriptFunction::Run(StackAction call) const {
    // Returning here leaves Call with its empty result.
    if (!mParts.function || !mParts.function->IsValid()) return;
    ScriptState::Protected([&](lua_State* L) {
        mParts.function->Push(L);
        if (mParts.self) mParts.self->Push(L);
        try {
            // The function may delete this object, so no member is touched from here on.
            call(L);
        } catch (const Mismatch& mismatch) {
            throw Error("the result of a script function: {}", mismatch.what());
        }
    });
}

}  // namespace felt::script
