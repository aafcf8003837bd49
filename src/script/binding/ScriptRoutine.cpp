/*
 * Runs script functions as engine routines, each on a Lua thread of its own. Run resumes the
 * thread until it pauses: a wait function stores its pause through Coroutine::Suspend, the thread
 * yields, and Run co_awaits that pause before the next resume. A framework routine that a call
 * returns reaches the script as a PendingRoutine, which a start or a wait uses up. The static
 * sRunning links a wait to the coroutine being resumed.
 */
#include "script/binding/ScriptRoutine.h"

#include <lua.hpp>
#include <variant>

#include "base/ScopeExit.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

using engine::Routine;
using engine::RunningRoutine;

// A framework routine in a script's hands, until the script starts it or waits for it.
class PendingRoutine : public Object {
public:
    explicit PendingRoutine(Routine routine) : mRoutine(std::move(routine)) {}

    // A routine runs once.
    Routine Take() {
        // Stack::ReadObject refuses a dead object, so the emptied routine cannot be passed on a
        // second time.
        MarkDead();
        return std::move(mRoutine);
    }

private:
    Routine mRoutine;
};

// The Lua side of a script's routine.
class Coroutine {
public:
    using Pause = std::variant<engine::Wait, Routine>;

    Coroutine(const ScriptFunction& function, const Value::List& arguments);

    // Runs to the next pause; false at the end.
    bool Resume();
    // Leaves a wait for the next frame behind, for a later bare coroutine.yield, which stores no
    // pause of its own.
    Pause TakePause() { return std::exchange(mPause, engine::NextFrame()); }

    // Throws `text` as a failure at the place where the script waits.
    void Fail(const std::string& text) const;

    // Makes the routine that is running pause.
    static Suspension Suspend(Pause pause);

private:
    static inline Coroutine* sRunning = nullptr;

    // Anchors the thread in the registry, as the plain pointer below does not keep it from the
    // collector.
    std::shared_ptr<ScriptRef> mRef;
    lua_State* mThread = nullptr;
    bool mStarted = false;
    Pause mPause;
};

Coroutine::Coroutine(const ScriptFunction& function, const Value::List& arguments) {
    // Without a function mRef stays null, and the first Resume reports the end.
    if (!function) return;
    ScriptState::Protected([&](lua_State* L) {
        mThread = lua_newthread(L);
        mRef = Stack::ReadRef(L, -1);
        const int count = static_cast<int>(arguments.size()) + 1;
        // The values are built on L and then moved, so both stacks need the room: two arguments
        // and the function make 3.
        if (!lua_checkstack(L, count) || !lua_checkstack(mThread, count)) throw Error("too many arguments");
        Push(L, function);
        for (const Value& argument : arguments) Push(L, argument);
        lua_xmove(L, mThread, count);
    });
}

bool Coroutine::Resume() {
    if (!mRef || !mRef->IsValid()) return false;
    int status = 0;
    ScriptState::Protected([&](lua_State* L) {
        // A script may have resumed the thread by itself, and run it to its end.
        if (mStarted && lua_status(mThread) != LUA_YIELD) return;
        // The script may cause another resume inside this one; the outer coroutine gets its place
        // back even when an error is thrown.
        const ScopeExit restore([outer = std::exchange(sRunning, this)] { sRunning = outer; });
        // The first resume passes what lies above the function, 3 - 1 = 2 for two arguments. Later
        // ones pass nothing, so a wait returns no values.
        status = lua_resume(mThread, std::exchange(mStarted, true) ? 0 : lua_gettop(mThread) - 1);
        if (status != 0 && status != LUA_YIELD) {
            throw ScriptError(Stack::WithTraceback(L, mThread, Stack::ErrorText(mThread, -1), 0));
        }
        lua_settop(mThread, 0);
    });
    return status == LUA_YIELD;
}

// Call it only after Resume has returned true. The script is not resumed, so a pcall around its
// wait does not catch this; the paused thread only supplies the traceback.
void Coroutine::Fail(const std::string& text) const {
    std::string traced = text;
    if (mRef->IsValid()) {
        ScriptState::Protected([&](lua_State* L) { traced = Stack::WithTraceback(L, mThread, text, 0); });
    }
    throw ScriptError(traced);
}

Suspension Coroutine::Suspend(Pause pause) {
    // A null thread never equals the caller's, so Results<Suspension>::Push throws.
    if (!sRunning) return {nullptr};
    sRunning->mPause = std::move(pause);
    return {sRunning->mThread};
}

// The parameters live in the coroutine's frame, so the objects from the call's stack stay alive
// until the inner routine ends.
Routine Holding([[maybe_unused]] std::vector<std::shared_ptr<Object>> held, Routine routine) {
    co_await std::move(routine);
}

Routine UntilEnded(std::shared_ptr<RunningRoutine> running) {
    while (running->IsRunning()) co_await engine::NextFrame();
}

std::shared_ptr<RunningRoutine> StartOn(const std::weak_ptr<engine::Component>& host, Routine routine) {
    return RunningRoutine::Start(std::move(routine), host.lock());
}

}  // namespace

int Results<Suspension>::Push(lua_State* L, Suspension suspension) {
    // This also refuses a wait in a coroutine that the script made inside its routine, where a
    // yield would return to the script and not to Run.
    if (suspension.thread != L) throw Error("only a routine made by Routine.Start can wait");
    return kSuspend;
}

int Results<Routine>::Push(lua_State* L, Routine routine) {
    std::vector<std::shared_ptr<Object>> held;
    for (int index = 1; index <= lua_gettop(L); ++index) {
        if (Object* object = Stack::ToObject(L, index)) held.push_back(Shared(object));
    }
    script::Push(L, std::make_shared<PendingRoutine>(Holding(std::move(held), std::move(routine))));
    return 1;
}

Fit Converter<Routine>::Fits(lua_State* L, int index) {
    return Stack::FitCallback(L, index) == Fit::Exact ? Fit::Exact
                                                      : Converter<PendingRoutine>::Fits(L, index);
}

Routine Converter<Routine>::Read(lua_State* L, int index) {
    if (Stack::FitCallback(L, index) != Fit::Exact) return script::Read<PendingRoutine>(L, index).Take();
    return ScriptRoutine::Run(script::Read<ScriptFunction>(L, index));
}

Routine ScriptRoutine::Run(ScriptFunction function, Value::List arguments) {
    Coroutine coroutine(function, arguments);
    while (coroutine.Resume()) {
        Coroutine::Pause pause = coroutine.TakePause();
        if (const auto* wait = std::get_if<engine::Wait>(&pause)) {
            co_await *wait;
            continue;
        }
        try {
            co_await std::move(std::get<Routine>(pause));
        } catch (const std::exception& error) {
            coroutine.Fail(error.what());
        }
    }
}

void ScriptRoutine::Register(ScriptState& vm, const std::shared_ptr<engine::Component>& host) {
    using engine::WaitObject;
    // The bound functions must not keep the host alive, so they lock it at each start.
    const std::weak_ptr<engine::Component> weakHost = host;
    const auto start = [weakHost](const ScriptFunction& function, Varargs arguments) {
        // Run accepts a nil function and ends at once, so the mistake would go unnoticed.
        if (!function) throw Mismatch(1, "expected a function, got nil");
        return StartOn(weakHost, Run(function, std::move(arguments.values)));
    };

    Class<WaitObject>(vm, "Routine.Wait");
    Class<PendingRoutine>(vm, "Routine.Pending");
    // Through Converter<Routine>, Yield takes a plain function too and waits for its end. Start
    // gives a running routine back as it is.
    Class<RunningRoutine>(vm, "Routine")
        .Function("Start", start)
        .Function("Start", [weakHost](PendingRoutine& pending) { return StartOn(weakHost, pending.Take()); })
        .Function("Start", [](RunningRoutine& started) { return Shared(&started); })
        .Function("Stop", [](RunningRoutine* routine) { routine ? routine->Stop() : void(); })
        .Function("WaitSeconds",
                  [](float seconds) { return Coroutine::Suspend(engine::WaitSeconds(seconds)); })
        .Function(
            "WaitFrames", [](int32_t frames) { return Coroutine::Suspend(engine::WaitFrames(frames)); },
            Defaults(1))
        .Function("WaitFixedUpdate", [] { return Coroutine::Suspend(engine::WaitFixedUpdate()); })
        .Function("WaitEndOfFrame", [] { return Coroutine::Suspend(engine::WaitEndOfFrame()); })
        .Function("Yield", [] { return Coroutine::Suspend(engine::NextFrame()); })
        .Function("Yield", [](WaitObject& wait) { return Coroutine::Suspend(wait.wait); })
        .Function("Yield", [](Routine routine) { return Coroutine::Suspend(std::move(routine)); })
        .Function("Yield",
                  [](RunningRoutine& other) { return Coroutine::Suspend(UntilEnded(Shared(&other))); })
        .Property("IsRunning", &RunningRoutine::IsRunning);
}

}  // namespace felt::script
