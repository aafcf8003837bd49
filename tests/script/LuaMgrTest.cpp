/*
 * Follows Lua scripts from zip bundles to a running game. A load task opens a bundle and stores
 * its scripts under normalised names, the loader looks names up across the stored bundles, and the
 * host creates the VM, starts Main.lua and passes calls on to it. Bundles have to be stored before
 * the host is initialised and started. After the host is destroyed its calls do nothing.
 */
#include "script/LuaMgr.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/assets/Zip.h"
#include "presentation/UIMgr.h"
#include "resources/ABMgr.h"
#include "script/LoadLuaABTask.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

using script::ScriptError;
using testing::AllOf;
using testing::Pair;
using testing::ThrowsMessage;

// The bundle loader opens files off the main thread.
class ScriptHostThreads : public EngineTest {
protected:
    ScriptHostThreads() {
        Add<ABMgr>();
        Add<UIMgr>();
        LuaMgr::startUpObject = UIMgr::Instance;
    }

    // File names are in lower case, so a test may ask for "Game" and still find game.bytes.
    void WriteBundle(const std::string& name, const std::vector<engine::ZipEntry>& entries) {
        folder.Write("data/" + Text::ToLower(name) + ".bytes", engine::WriteZip(entries));
    }

    static std::shared_ptr<LoadLuaABTask> Load(const std::string& name) {
        const auto task = std::make_shared<LoadLuaABTask>(name);
        // The task is started by hand, with no task runner; a failed task is returned like a
        // finished one for the caller to inspect.
        task->OnExecute();
        EXPECT_TRUE(RunUntil([&] { return task->IsFinished() || task->IsFailure(); }));
        return task;
    }

    // The VM needs its bootstrap script, which is read from the source tree and stored in a bundle
    // of its own. Both bundles must be loaded before Init.
    void Store(const std::vector<engine::ZipEntry>& scripts) {
        const std::string bootstrap = script::ScriptState::kBootstrapFile;
        WriteBundle("BindingScripts",
                    {{bootstrap, Files::Read(SourcePath("src/script/binding/" + bootstrap))}});
        WriteBundle("Game", scripts);
        Load("BindingScripts");
        Load("Game");
        host.Init();
    }

    LuaMgr& host = *LuaMgr::Instance();
};

TEST_F(ScriptHostThreads, FindsAScriptByAnyFormOfItsName) {
    // Main.lua and MAIN.txt normalise to the same name. The first one is kept and the clash is
    // logged.
    WriteBundle("First", {{"Main.lua", "one"}, {"MAIN.txt", "twin"}, {"a_b_lua.lua", "deep"}});
    WriteBundle("Second", {{"main.lua", "two"}, {"table.spb", std::string("\0\xff", 2)}});
    // A folder before the bundle's name is ignored, as First is stored all the same.
    EXPECT_TRUE(Load("Bundles/First")->IsFinished());
    Load("Second");
    host.AddFile("First", nullptr);

    TzLoadLua loader;
    // Case and one .lua ending do not matter, and the bundle stored first wins over Second's
    // main.lua.
    for (const char* name : {"Main", "main.lua", "MAIN.LUA"}) EXPECT_EQ(loader.ReadFile(name), "one");
    // Lower case, slash to underscore and a single .lua removed turn this into a_b_lua, the key of
    // a_b_lua.lua.
    EXPECT_EQ(loader.ReadFile("A/b.lua.lua"), "deep");
    EXPECT_EQ(loader.ReadFile("table"), std::string("\0\xff", 2));
    EXPECT_EQ(loader.ReadFile("no.such/File"), std::nullopt);
    EXPECT_EQ(Logged("lua文件查找失败 fileName=no_such_file"), 1);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("script main twice")));

    // Storing unloads, so the file is read again; the bundle keeps its place.
    EXPECT_EQ(ABMgr::Instance()->GetAB("first"), nullptr);
    WriteBundle("First", {{"Main.lua", "three"}});
    Load("First");
    EXPECT_EQ(loader.ReadFile("Main"), "three");
    // Loading a bundle again replaces its scripts as a whole, so one missing from the new file is
    // gone.
    EXPECT_EQ(loader.ReadFile("a_b_lua"), std::nullopt);
}

TEST_F(ScriptHostThreads, AMissingBundleFailsItsTask) {
    const auto task = Load("Nowhere");
    EXPECT_TRUE(task->IsFailure() && !task->IsFinished());
    EXPECT_EQ(task->FailureInfo(), "加载资源失败:Nowhere");
    EXPECT_EQ(Logged("加载资源失败 无法加载AB abName=Nowhere"), 1);
    task->Rest();
    EXPECT_FALSE(task->IsFailure());
}

TEST_F(ScriptHostThreads, CallsTheEntryScriptOnlyWhileTheVmRuns) {
    // require passes the module name to the chunk and dofile passes nothing, hence "game.rule" and
    // nil in the expected line; both spellings reach game_rule.lua. OnShowExit is assigned only
    // once Main runs, so the host must look it up at the time of the call.
    Store({{"game_rule.lua", "return {name = ...}"}, {"Main.lua", R"(
        runs = (runs or 0) + 1
        local Main = {}
        function Main.Main()
            print("main", runs, require("game.rule").name, dofile("game/Rule.lua").name)
            print(require("cjson").encode({1}), require("cjson.safe").decode("{"))
            print(require("lpeg").P("ab"):match("abc"), require("bit").bor(1, 2), require("pb") == pb)
            print("native", pcall(require, "ffi"), package.loaded.ffi, package.preload.ffi, package.loadlib)
            Routine.Start(function() Routine.WaitFrames(2); print("routine") end)
            Routine.Start(function() Routine.WaitSeconds(60); print("late routine") end)
            function Main.OnShowExit() print("exit") end
        end
        function Main.CallMethod(module, func, args) print("call", module, func, #args, args[1], args[2]) end
        function Main.GoToSceneLoginScene() print("login") end
        function Main.OnDestroy() print("destroyed") end
        return Main)"}});
    const auto callAll = [this] {
        host.CallMethod("MorskLib", "Done", {true, "path"});
        host.ShowExit();
        host.GoToSceneLoginScene();
        host.GC();
        RunFrames(2);
    };

    // Called before the start and again after the destruction. Each expected line may appear only
    // once, so neither round may reach a script.
    callAll();
    host.StartGame();
    EXPECT_THROW(host.StartGame(), Error);
    callAll();
    host.OnDestroy();
    // A second destruction is harmless and does not call the script's OnDestroy again.
    host.OnDestroy();
    callAll();
    // Passes the end of the 60-second wait, when the VM that owned the routine is gone; this must
    // not raise an error.
    RunSeconds(61);

    for (const char* line :
         {"main\t2\tgame.rule\tnil", "[1]\tnil\t", "3\t3\ttrue", "native\tfalse\tnil\tnil\tnil", "routine",
          "call\tMorskLib\tDone\t2\ttrue\tpath", "exit", "login", "destroyed"}) {
        EXPECT_EQ(Logged(line), 1) << line;
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ScriptHostThreads, AScriptsErrorReachesTheCallerAndTheVmGoesOn) {
    Store({{"broken.lua", "\nx = = 1"}, {"Main.lua", R"(return {
        Main = function() require("broken") end,
        CallMethod = function(_, func) LuaMgr.Instance[func](LuaMgr.Instance); print("after " .. func) end})"}});
    EXPECT_THAT([this] { host.StartGame(); },
                ThrowsMessage<ScriptError>(AllOf(HasSubstr("broken.lua:2:"), HasSubstr("Main.lua:2:"))));
    host.CallMethod("", "GC");
    // The script destroys the host from inside a host call. It still runs on to its print, and the
    // VM is gone once the call has returned.
    host.CallMethod("", "OnDestroy");
    EXPECT_EQ(Logged("after "), 2);
    EXPECT_EQ(host.mLua, nullptr);
}

TEST_F(ScriptHostThreads, SaysSoWhenThereIsNoEntryScript) {
    Store({{"other.lua", ""}});
    // Init accepts a store without Main.lua; the lack shows only at the start.
    EXPECT_THAT([this] { host.StartGame(); }, ThrowsMessage<ScriptError>(HasSubstr("no script 'Main.lua'")));
}

TEST_F(ScriptHostThreads, ReadsAFolderOfScripts) {
    for (const char* file : {"Net_Login.lua", "Net/Login.lua", "Net/Table.spb", "notes.txt"}) {
        // Each file holds its own relative path as text, so a map entry shows which file it came
        // from.
        folder.Write(std::string("Lua/") + file, file);
    }
    LuaMgr::ScriptMap scripts;
    host.EeditorLoadLuaFile(folder / "Lua", folder / "Lua", scripts);
    // Net_Login.lua and Net/Login.lua share the key net_login; the one in the subfolder is kept
    // and the clash is logged. notes.txt is neither .lua nor .spb and is left out.
    EXPECT_THAT(scripts, ElementsAre(Pair("net_login", "Net/Login.lua"), Pair("net_table", "Net/Table.spb")));
    EXPECT_THAT(Errors(), ElementsAre("发现重复的lua文件 名称为net_login"));
}

}  // namespace
}  // namespace felt::test
