/*
 * Binds a small family of C++ classes to Lua and checks, mostly through Lua files, that members,
 * values, callbacks and routines cross the border correctly. The tests written out here cover
 * lifetime: what becomes of references, callbacks and pending routines when the VM is disposed of,
 * and what another thread may do with a script callback. Fields such as note and onPush let a C++
 * object hold script values, so object and VM can refer to each other in a cycle.
 */
#include <map>
#include <thread>

#include "script/ScriptTest.h"
#include "script/binding/Class.h"

namespace felt::test {
namespace {

using namespace script;

enum class Side { Left = 1, Right = 2 };

// Has no Object base, so it shows that a plain interface can be bound as well.
class Named {
public:
    virtual ~Named() = default;
    virtual std::string Name() const = 0;
};

class Door : public Object, public Named {
public:
    explicit Door(int width = 1) : mWidth(width) {}

    std::string Name() const override { return "door"; }
    int Width() const { return mWidth; }
    void SetWidth(int width) { mWidth = width; }
    void Break() { MarkDead(); }
    std::string Knock(int) { return "integer"; }
    std::string Knock(const std::string&) { return "text"; }

    // Throws only after the wait, so the error arises in a later frame and not in the call that
    // started the routine. A width of 0 provokes it.
    engine::Routine Swing(int frames) {
        co_await engine::WaitFrames(frames);
        if (mWidth == 0) throw Error("it is stuck");
        mWidth += frames;
    }

    static inline std::atomic<int> count = 0;

    const int id = 7;
    std::atomic<bool> open = false;
    Side hinge = Side::Left;
    int64_t serial = 0;
    uint64_t mask = 0;
    Value note;
    std::optional<std::string> label;
    std::shared_ptr<Door> next;
    std::map<std::string, std::vector<Vec2>> marks;
    std::function<int(int)> onPush;
    Delegate<void(Door&, const std::string&)> onKnock;

private:
    int mWidth;
};

class Gate : public Door {};
// Never bound. Scripts receive it through a pointer to Named, so the binding has to cope with a
// dynamic type it was not told about.
class HiddenGate : public Gate {};

// Gate is bound before its base Door, and Door is given no special place either: the order of
// registration must not matter. The overloads of Knock differ by argument type, and Gate adds one
// for bool to those it inherits.
void BindHouse(ScriptState& vm) {
    Class<Gate, Door>(vm, "House.Gate")
        .Function("Hidden", []() -> std::shared_ptr<Named> { return std::make_shared<HiddenGate>(); })
        .Method("Knock", [](Gate&, bool) { return "flag"; });
    Class<Named>(vm, "Named").Property("Name", &Named::Name);
    Class<Door, Named>(vm, "House.Door")
        .Constructors<Door(), Door(int)>()
        .Property("Width", &Door::Width, &Door::SetWidth)
        .Method("Break", &Door::Break)
        .Method("Swing", &Door::Swing)
        .Method("Knock", Pick<int>(&Door::Knock))
        .Method("Knock", Pick<const std::string&>(&Door::Knock))
        .Method("Knock", [](Door&, Door&, Vec3) { return "door and point"; })
        // Nil must reach C++ as no callback at all, so that C++ can tell.
        .Method("Push", [](Door& self, int force) { return self.onPush ? self.onPush(force) : -1; })
        .Method("Ring",
                [](Door& self) {
                    // An empty delegate is reported as false, so a script can tell that nobody
                    // listens.
                    if (!self.onKnock) return false;
                    self.onKnock(self, "ring");
                    return true;
                })
        .Method("Count", [](Door& self) { self.onPush = [](int force) { return force + 1; }; })
        .Field("id", &Door::id)
        .Field("open", &Door::open)
        .Field("hinge", &Door::hinge)
        .Field("serial", &Door::serial)
        .Field("mask", &Door::mask)
        .Field("note", &Door::note)
        .Field("label", &Door::label)
        .Field("next", &Door::next)
        .Field("marks", &Door::marks)
        .Field("onPush", &Door::onPush)
        .Field("onKnock", &Door::onKnock)
        .Variable("count", &Door::count)
        .Constant("Material", "oak");
    Enum<Side>(vm, "House.Side", {{"Left", Side::Left}, {"Right", Side::Right}});
    // The defaults fill parameters from the right: Echo("a") returns "a", 0.5 and true. DropEven
    // takes its list by reference and returns how many elements it removed, so {1, 2, 4} becomes
    // {1} with the result 2.
    Table(vm, "House")
        .Function(
            "Echo", [](std::string a, float b, bool c) { return std::tuple(a, b, c); }, Defaults(0.5, true))
        .Function(
            "DropEven",
            [](std::vector<int>& list) { return std::erase_if(list, [](int n) { return n % 2 == 0; }); })
        .Function("Copy", [](PlainValue plain) { return plain.value; })
        .Function("Gather", [](int, Varargs rest) { return rest.values; })
        .Function("Fail", [] { throw Error("the roof leaks"); });
}

class Binding : public ScriptTest {
public:
    Binding() { Bind(BindHouse); }
};

using BindingThreads = Binding;

TEST_F(Binding, GivesEachKindOfMember) {
    RunFile("binding/Members.lua");
}

TEST_F(Binding, ConvertsValues) {
    RunFile("binding/Values.lua");
}

TEST_F(Binding, CallsScriptsBack) {
    RunFile("binding/Callbacks.lua");
}

TEST_F(Binding, RunsRoutines) {
    RunFile("binding/Routines.lua");
}

TEST_F(Binding, LetsGoOfWhatScriptsDrop) {
    RunFile("binding/Lifetime.lua");
}

TEST_F(Binding, ReferencesOutliveTheVm) {
    const auto door = std::make_shared<Door>();
    Set("door", door);
    // Builds a cycle, since door holds a table that holds door, and leaves a routine waiting
    // across the disposal.
    Run("door.onPush = function() return 5 end; door.note = {door}; Routine.Start(Routine.WaitFrames, 2)");
    vm->Dispose();
    // Disposal releases the script side's hold on door, the one through its own note included;
    // only the local pointer is left.
    EXPECT_EQ(door.use_count(), 1);
    // A callback whose VM is gone returns the default value of its result type and does not throw.
    EXPECT_EQ(door->onPush(1), 0);
    RunFrames(3);

    // Nor do they mean anything to the next one.
    const auto next = std::make_shared<ScriptState>();
    EXPECT_EQ(door->onPush(1), 0);
    // Dropping an old reference while another VM is alive must not disturb the new one or log an
    // error.
    door->note = {};
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Binding, AScriptMayDisposeOfItsOwnVm) {
    Set("dispose", std::function<void()>([this] { vm->Dispose(); }));
    // The chunk keeps running after it has disposed of its VM and can still create objects. The VM
    // is taken down by the time DoString has returned.
    EXPECT_EQ(vm->DoString("dispose(); return House.Door.New(3).Width", "test"), Value(3));
    EXPECT_EQ(ScriptState::Current(), nullptr);
}

TEST_F(BindingThreads, AWorkerMayDropACallbackButNotCallIt) {
    const auto door = std::make_shared<Door>();
    Set("door", door);
    // seen has weak keys, so its entry for own lasts only as long as note refers to that table.
    // The callback refers to door, which owns the callback.
    Run("seen = setmetatable({}, {__mode = 'k'}); door.onPush = function() return seen, door end;"
        "local own = {}; door.note = own; seen[own] = true");
    std::thread([&] {
        EXPECT_THROW(door->onPush(1), Error);
        // Letting go is allowed on the worker, although the Lua state itself belongs to the main
        // thread.
        door->onPush = nullptr;
        door->note = {};
    }).join();
    // The frame gives the main thread the chance to release what the worker dropped; only then can
    // the collection empty seen.
    Run("Routine.WaitFrames(1); Test.Collect(); expectEqual(next(seen), nil)");
}

}  // namespace
}  // namespace felt::test
