#pragma once

#include <functional>
#include <memory>
#include <string>

#include "script/binding/ScriptFileLoader.h"
#include "script/binding/ScriptTable.h"
#include "support/EngineTest.h"

namespace felt::test {

// The real VM with every binding, reading its files from tests/script/. No manager exists until the test
// adds it. Scripts also get the helpers of Expect.lua, and `Test.Logged(text)`, `Test.ObjectCount()` and
// `Test.Collect()`.
//
//   TEST_F(DoorScript, Opens) {
//       Set("door", Add<Door>());
//       Run(R"(door:Open(); Routine.WaitFrames(2); expectEqual(door.Width, 0))");
//   }
class ScriptTest : public EngineTest {
public:
    ScriptTest();
    ~ScriptTest() override;

    // Each runs Lua as a routine, stepping frames until it ends, and fails the test on its error. The frames
    // are stepped time, except during `waitUntil`, which is for threads and sockets.
    void Run(const std::string& source);
    void RunFile(const std::string& fileName);

    // The value of one Lua expression. Throws on an error.
    Value Eval(const std::string& expression);

    // Hands the scripts a global.
    template <class T>
    void Set(const std::string& name, const T& value) {
        vm->Globals().Set(name, value);
    }

    // Adds bindings of the test's own. Comes before anything else that uses the VM.
    void Bind(const std::function<void(script::ScriptState&)>& bind);

    std::shared_ptr<script::ScriptState> vm;

private:
    void Play();

    std::unique_ptr<script::ScriptFileLoader> mLoader;
    std::shared_ptr<engine::Component> mHost;
};

}  // namespace felt::test
