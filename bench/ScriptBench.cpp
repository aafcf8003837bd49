#include <lua.hpp>

#include "Bench.h"
#include "core/EventDispatcherNode.h"
#include "core/GameFlag.h"
#include "engine/scene/SceneObject.h"
#include "script/binding/ScriptFileLoader.h"
#include "script/binding/ScriptTable.h"
#include "script/bindings/ScriptBinder.h"

namespace felt {
namespace {

using namespace script;

constexpr int kCalls = 10000;

// The events go in batches, as they would over many frames.
constexpr const char* kScript = R"(
local bare, rawFlag, calls = bare, rawFlag, calls
local flag = GameFlag.New(5)

function CallBare()
    for i = 1, calls do bare(rawFlag, i) end
end

function CallBound()
    for i = 1, calls do flag:HasFlag(i) end
end

local bus = SceneObject.New("Bus"):AddComponent("EventDispatcherNode")
local heard = 0
bus:AttachListener("Deal", function(event) heard = heard + event.obj end)

function SendEvents()
    heard = 0
    for _ = 1, calls / 100 do
        for _ = 1, 100 do bus:QueueEventLua("Deal", 1) end
        bus:OnUpdate()
    end
    bus:OnUpdate()
    assert(heard == calls)
end
)";

// GameFlag.HasFlag with no look-up and no check.
int Bare(lua_State* L) {
    const auto* flag = static_cast<const GameFlag*>(lua_touserdata(L, 1));
    lua_pushboolean(L, flag->HasFlag(lua_tointeger(L, 2)));
    return 1;
}

void MeasureScripts(const test::TempFolder&) {
    const ScriptFileLoader loader({test::SourcePath("src/script/binding")});
    const auto vm = std::make_shared<ScriptState>();
    vm->Start();
    ScriptBinder::Bind(*vm);
    vm->Publish();

    GameFlag rawFlag(5);
    vm->Globals().Set("calls", kCalls);
    ScriptState::Protected([&rawFlag](lua_State* L) {
        lua_register(L, "bare", Bare);
        lua_pushlightuserdata(L, &rawFlag);
        lua_setglobal(L, "rawFlag");
    });
    vm->DoString(kScript, "bench");

    const auto work = [&vm](const char* name) {
        return [function = vm->Globals().GetFunction(name)] { function.Call(); };
    };
    const char* const yardstick = "a bare lua_CFunction";
    // Guards the binding against getting slower: with its __index in C a bound call costs about twice a bare
    // one, on every machine so far.
    bench::Compare("a bound method called from Lua", work("CallBound"), yardstick, work("CallBare"), 2.5,
                   kCalls);
    bench::Compare("an event from a script to a script", work("SendEvents"), yardstick, work("CallBare"), 20,
                   kCalls);
    vm->Dispose();
}

const bench::Topic kTopic("scripts", MeasureScripts);

}  // namespace
}  // namespace felt
