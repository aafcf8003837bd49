/*
 * Starts the whole app offline with a Lua script as its entry, and has that script call the bound
 * members with sample objects to show that they give errors and do not crash. Describe turns the
 * class registry into plain values for the script, and Walk then names a member by its class and
 * its position in that description. Both must therefore go through the registry in the same order.
 * The other two tests only read the registry, for unbound or repeated signatures and against the
 * written reference.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/Initialization.h"
#include "app/ScriptReference.h"
#include "app/Wiring.h"
#include "base/Files.h"
#include "base/Regex.h"
#include "engine/animation/Armature.h"
#include "engine/assets/Zip.h"
#include "engine/graphics/Display.h"
#include "net/codec/GameAction.h"
#include "platform/social/FBResult.h"
#include "resources/ABMgr.h"
#include "resources/ResCfg.h"
#include "script/LuaMgr.h"
#include "support/EngineTest.h"
#include "support/RigFiles.h"
#include "ui/EventListeners.h"
#include "update/childgames/ChildGameInfos.h"

namespace felt::test {
namespace {

using namespace script;

// Makes one entry for each overload, and the entry's position is the index that Walk passes. If
// the first member has two overloads and the second has one, they get 1, 2 and 3, counted from 1
// as Lua does.
Value DescribeMembers(const ClassInfo& info) {
    // The slot in a member's key is used as an index here, so the names must stay in the order of
    // its enumerators.
    constexpr const char* kSlotNames[] = {"call", "get", "set", "staticGet", "staticSet"};
    Value::List members;
    for (const auto& [key, member] : info.members) {
        for (const Overload& overload : member.overloads) {
            Value::List parameters;
            for (size_t i = 0; i < overload.shape->count; ++i) {
                parameters.push_back(overload.shape->parameters[i]->name());
            }
            members.push_back(Value::Map{{"name", key.first},
                                         {"slot", kSlotNames[static_cast<size_t>(key.second)]},
                                         {"parameters", parameters},
                                         {"isOverloaded", member.overloads.size() > 1}});
        }
    }
    return members;
}

Value Describe(const ClassInfo& info) {
    Value described = Value::Map{{"name", info.name},
                                 {"members", DescribeMembers(info)},
                                 {"isObject", info.key && info.key->cast},
                                 {"isAddable", info.addTo != nullptr}};
    Value fields;
    for (const RecordField& field : info.fields) fields.Set(field.name, field.type->name());
    described.Set("fields", fields);
    // The key is left out for a class without values, so its presence alone tells the script which
    // kind it has.
    if (!info.values.empty()) described.Set("values", Value::List(info.values.begin(), info.values.end()));
    return described;
}

// The whole app, offline, with the walk as its entry script.
class EveryBinding : public EngineTest {
protected:
    // The order matters: the configuration is in place before the floors are wired and the first
    // scene is made, and the script host starts last.
    EveryBinding() {
        folder.Write("app/builtin/gamecfg.json", "{}");
        Configure("{}", true);
        // Some members take a text as a file's name.
        std::filesystem::current_path(folder / "data");
        engine::Display::SetSize(64, 36);
        WireFloors();
        startUp = Initialization::CreateFirstScene();

        const std::string bootstrap = ScriptState::kBootstrapFile;
        const std::string bundle = folder.Write(
            "scripts",
            engine::WriteZip({{bootstrap, Files::Read(SourcePath("src/script/binding/" + bootstrap))},
                              {"Main.lua", Files::Read(SourcePath("tests/app/BindingWalk.lua"))}}));
        // The bundle goes in before Init because it holds the bootstrap file and Main.lua, which
        // the host is to run.
        host.AddFile(bundle, engine::Bundle::Open(bundle).get());
        host.Init();
        host.StartGame();
    }

    // A bundle with the sample's cards and sounds, its assets, and the files of a rig and a UI package.
    std::vector<std::shared_ptr<Object>> LoadAssets() {
        WriteRigFiles(folder);
        folder.Write("app/builtin/Walk_ui.json", R"({"ui": 1, "components": {"Main": {
            "controllers": {"Page": ["a", "b"]}, "children": [{"type": "button", "name": "button"},
            {"type": "label", "name": "label"}, {"type": "progress", "name": "progress"}]}}})");

        std::vector<engine::ZipEntry> entries{
            {"click.wav", Files::Read(SourcePath("content/bundles/sound/click.wav"))}};
        for (const auto& file : std::filesystem::directory_iterator(SourcePath("content/bundles/table"))) {
            entries.push_back({file.path().filename(), Files::Read(file.path())});
            // Where the prefabs find their textures.
            folder.Write("app/builtin/" + entries.back().name, entries.back().bytes);
        }
        // A directory is listed in no particular order. Sorting by name gives the same bundle, and
        // so the same walk, on each machine.
        std::ranges::sort(entries, {}, &engine::ZipEntry::name);
        const auto bundle = engine::Bundle::Open(folder.Write("assets", engine::WriteZip(entries)));
        const auto assets = bundle->LoadAllAssets();
        std::vector<std::shared_ptr<Object>> objects(assets.begin(), assets.end());
        objects.push_back(bundle);
        // Objects that no call of the walk would make, and that scripts get from events and replies.
        objects.insert(objects.end(),
                       {std::make_shared<engine::ArmatureEvent>(), std::make_shared<ui::EventContext>(),
                        std::make_shared<ChildGameInfo>(), std::make_shared<GameAction>(1),
                        std::make_shared<FBPlugin::AccessToken>("token", "user", "127.0.0.1"),
                        std::make_shared<GameGroupCfg>(), std::make_shared<ResInfoData>(),
                        std::make_shared<ResCfg>(), std::make_shared<PackInfo>("walk", bundle, false)});
        return objects;
    }

    const ClassRegistry::Map& Classes() const { return host.mLua->Classes().All(); }

    // Calls a function of Main.lua by its name. Member gets only a class and an index, so it
    // depends on what an earlier Begin left in that module.
    template <class Result = void, class... Args>
    Result Ask(const char* function, const Args&... args) {
        return host.mLua->Require("Main").GetFunction(function).Call<Result>(args...);
    }

    // Walks the members whose "Class.Member" does not match `leftOut`.
    void Walk(const Regex& leftOut) {
        for (const auto& [className, info] : Classes()) {
            int index = 0;
            for (const auto& [key, member] : info.members) {
                for (size_t left = member.overloads.size(); left > 0; --left) {
                    // The count goes up before the test for left-out members, so these keep their
                    // numbers. Otherwise each later index of the class would name the wrong
                    // overload.
                    ++index;
                    if (leftOut.Find(member.name)) continue;
                    // A crash leaves this as the last line.
                    fmt::print(stderr, "walking {}\n", member.name);
                    // The script has to catch the errors that a binding raises; one that gets as
                    // far as this is a failure.
                    EXPECT_NO_THROW(Ask("Member", className, index));
                }
            }
            // Lets work that the calls put off come due before the next class, so that a crash in
            // it shows close to the member that caused it.
            RunFrames();
        }
    }

    LuaMgr& host = *LuaMgr::Instance();
    std::shared_ptr<Initialization> startUp;
};

TEST_F(EveryBinding, GivesErrorsAndNeverCrashes) {
    // These quit the app or the VM, or start it all again. The paths of the web API are glued to its root,
    // which would make a host name of two samples.
    const std::string never =
        R"(Quit(Game)?$|^LuaMgr\.OnDestroy|^Initialization\.OnCreate|^AppConst\.(DickData|PingOpen|UploadLog)Url)";
    // The leading bar makes this a further choice when it is glued to `never`. It matches anywhere
    // in a name, so members that merely contain one of the words are left out as well.
    const std::string ends = R"(|Destroy|Dispose)";

    Value classes;
    for (const auto& [name, info] : Classes()) classes.Set(name, Describe(info));
    // Must come before the first walk, which needs both the descriptions and the sample objects.
    Ask("Begin", classes, LoadAssets());

    // The first round finds objects for the second, and the third has the dead ones too.
    const Regex gentle(never + ends);
    Walk(gentle);
    Walk(gentle);
    Ask("EndObjects", &startUp->Owner());
    Walk(gentle);

    // Scripts may outlive the managers. The start-up object would take the VM with it.
    startUp->Owner().ForEachComponent([this](const auto& component) {
        // The component list includes the start-up object and the transform, which are told apart
        // by address and spared.
        if (component != startUp && component.get() != &startUp->GetTransform()) component->Destroy();
    });
    // The last walk no longer leaves out Destroy and Dispose. The script must first let go of the
    // start-up object, its owner and its transform, or it could end them in the middle of the
    // walk.
    Ask("Forget", startUp);
    Ask("Forget", &startUp->Owner());
    Ask("Forget", &startUp->GetTransform());
    Walk(Regex(never));
    // This is printed for information and fails nothing.
    fmt::print("Never had: {}\n", Ask<std::string>("Unreached"));
}

TEST_F(EveryBinding, NamesOnlyWhatIsBoundAndNothingTwice) {
    for (const auto& [name, info] : Classes()) {
        for (const ClassKey* base : info.bases) {
            // A base without registered info would be a class that scripts are told about but that
            // has no members or description of its own.
            EXPECT_TRUE(base->info) << name << " has the " << base->Name();
        }
        for (const auto& [key, member] : info.members) {
            // The set is new for each name and slot, so a getter and a method with the same
            // parameters do not count as repeated.
            std::set<std::string> signatures;
            for (const Overload& overload : member.overloads) {
                const std::string signature = overload.Parameters();
                // The result type is added for this check alone, so that an unbound one is found
                // there too.
                EXPECT_THAT(signature + overload.shape->resultName(), Not(HasSubstr(ClassKey::kUnbound)))
                    << member.name;
                // The result is not part of the signature: two overloads with equal parameters
                // could not be told apart by a call, even if they return different types.
                EXPECT_TRUE(signatures.insert(signature).second)
                    << member.name << signature << " is bound twice";
            }
        }
    }
}

TEST_F(EveryBinding, IsInTheReference) {
    const std::string path = SourcePath("docs/script-reference.md");
    const std::string reference = WriteScriptReference(Classes());
    // With the variable set, to whatever value, the file is written first and the comparison below
    // then reads the new text.
    if (std::getenv("FELT_WRITE_REFERENCE")) Files::Replace(path, reference);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both whole documents.
    EXPECT_TRUE(Files::Read(path) == reference) << "the bindings have changed: run `make reference`";
}

}  // namespace
}  // namespace felt::test
