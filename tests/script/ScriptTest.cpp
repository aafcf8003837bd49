/*
 * Sets up a Lua VM with the engine's bindings and runs test scripts in it as routines. Run and
 * RunFile leave a compiled chunk in the global bodyOfTest, and Play starts it on the looper and
 * steps frames until it ends.
 */
#include "script/ScriptTest.h"

#include "script/binding/Class.h"
#include "script/binding/ScriptLooper.h"
#include "script/binding/ScriptRoutine.h"
#include "script/bindings/ScriptBinder.h"
#include "script/modules/NativeModules.h"

namespace felt::test {
namespace {

using namespace script;

// Takes the function by value so that it lives in the coroutine's frame across suspensions. A
// script error becomes a test failure here.
engine::Routine Reporting(ScriptFunction function) {
    try {
        co_await ScriptRoutine::Run(std::move(function));
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

}  // namespace

ScriptTest::ScriptTest()
    : vm(std::make_shared<ScriptState>()),
      mLoader(std::make_unique<ScriptFileLoader>(
          std::vector{SourcePath("tests/script"), SourcePath("src/script/binding")})) {
    vm->Start();
    NativeModules::Open(*vm);
    ScriptBinder::Bind(*vm);
    mHost = Add<ScriptLooper>(vm);
    ScriptRoutine::Register(*vm, mHost);
    Table(*vm, "Test")
        .Function("Logged", [this](std::string_view text) { return Logged(text); })
        .Function("ObjectCount", &Object::InstanceCount)
        .Function("Collect", [this] { vm->Collect(); });
    // Comes after every binding above and before the first script; Bind publishes again for what a
    // test adds.
    vm->Publish();
    vm->DoFile("Expect.lua");
}

ScriptTest::~ScriptTest() {
    // The looper shares the VM, so dropping this reference might not end it. Logged also captures
    // this object, which is still whole here.
    vm->Dispose();
}

void ScriptTest::Run(const std::string& source) {
    // Passed as a global, so the source needs no quoting. The chunk name '=test' makes errors
    // start with "test:" and the line.
    Set("sourceOfTest", source);
    vm->DoString("bodyOfTest = assert(loadstring(sourceOfTest, '=test'))", "fixture");
    Play();
}

void ScriptTest::RunFile(const std::string& fileName) {
    Set("sourceOfTest", fileName);
    vm->DoString("bodyOfTest = assert(loadfile(sourceOfTest))", "fixture");
    Play();
}

void ScriptTest::Play() {
    constexpr int kMostFrames = 20000;
    const auto routine = mHost->StartRoutine(Reporting(vm->Globals().GetFunction("bodyOfTest")));
    // True at once unless the script is in waitUntil, so RunUntil normally steps nothing and the
    // stepped frame below does the work. During waitUntil, RunUntil uses real time; if its
    // patience runs out, the loop stops and the check below fails.
    const auto steps = [&] { return !routine->IsRunning() || Eval("waitsInRealTime").IsNone(); };
    for (int frame = 0; frame < kMostFrames && routine->IsRunning(); ++frame) {
        if (!RunUntil(steps)) break;
        if (routine->IsRunning()) RunFrames();
    }
    EXPECT_FALSE(routine->IsRunning()) << "the script is still waiting";
}

Value ScriptTest::Eval(const std::string& expression) {
    return vm->DoString("return " + expression, "expression");
}

void ScriptTest::Bind(const std::function<void(ScriptState&)>& bind) {
    bind(*vm);
    vm->Publish();
}

}  // namespace felt::test
