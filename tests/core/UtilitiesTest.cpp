/*
 * Covers the small helpers of the core: text, compression, time, files, seats, node searches,
 * timers, pools and paths. The tests do not depend on each other, and most compare a result with a
 * value worked out by hand. Node builds scene objects and Tags turns a search result into a list
 * of tags, because several nodes share a name.
 */
#include "base/Bytes.h"
#include "core/AppConst.h"
#include "core/Ext.h"
#include "core/MathUtilLite.h"
#include "core/NodeUtil.h"
#include "core/SeatUtil.h"
#include "core/SimplePool.h"
#include "core/SystemUtil.h"
#include "core/TextUtil.h"
#include "core/TimeDelay.h"
#include "core/WaitUtil.h"
#include "engine/frame/Time.h"
#include "engine/system/Host.h"
#include "support/EngineTest.h"
#include "ui/Timers.h"

namespace felt::test {
namespace {

using namespace ComUtil;
using namespace std::string_literals;
using engine::SceneObject;
using engine::Transform;
using Utilities = EngineTest;

Transform* Node(const char* name, Transform* parent = nullptr, const char* tag = "") {
    const auto object = SceneObject::Create(name, parent);
    object->tag = tag;
    return &object->GetTransform();
}

Trace Tags(const NodeList& nodes) {
    Trace tags;
    for (const auto& node : nodes) tags.push_back(node->Owner().tag);
    return tags;
}

TEST_F(Utilities, TextEncodings) {
    // The text ends at the zero byte, and the byte E9 is read as the code point U+00E9.
    EXPECT_EQ(GetUTF8StringTrimZero("A\xE9\0C"s), "Aé");
    // The two functions differ in the case of their hex digits. The emoji lies above U+FFFF and
    // becomes a surrogate pair.
    EXPECT_EQ(String2Unicode("你😀"), "\\u4f60\\ud83d\\ude00");
    EXPECT_EQ(StringToUnicode("你😀"), "\\u4F60\\uD83D\\uDE00");
    // An escape cut short at the end is dropped, whereas one with wrong digits throws.
    EXPECT_EQ(UnicodeToString(StringToUnicode("你😀") + "\\u0"), "你😀");
    EXPECT_THROW(UnicodeToString("\\u00zz"), Error);
    EXPECT_EQ(String2UTF8Unicode("你"), "E4-BD-A0");
    EXPECT_EQ(String2UTF16Unicode("你"), "60-4F");
    EXPECT_EQ(md5("a"), "0cc175b9c0f1b6a831c399e269772661");
    // Lam and alef are joined into the single ligature U+FEFB. The next line holds Arabic digits
    // but no letters and comes back unchanged.
    EXPECT_EQ(ContainsArabicLetters("لا 5"), "\uFEFB 5");
    EXPECT_EQ(ContainsArabicLetters("abc ١٢٣"), "abc ١٢٣");
    // The root folder is removed although its slashes differ, then the extension goes, the
    // separator becomes an underscore and the letters become lower case.
    EXPECT_EQ(AppConst::ToValidFileName("D:/Game/Lua", "D:\\Game\\Lua\\Net\\Login.LUA"), "net_login");
    // The range 1 to 3 leaves out its end, so the substring is the two characters before c.
    EXPECT_EQ(Ext::replace(Ext::substring(u"a你bc", 1, 3), u"(.)b", u"[$1]"), u"[你]");
    EXPECT_THROW(Ext::substr(u"abc", 2, 2), Error);
}

TEST_F(Utilities, CompressionIsBoundedOnTheWayBack) {
    // Exactly 1 MiB is the most that may come out. One byte more throws, as does a stream cut off
    // in the middle.
    const std::string most(1024 * 1024, 'x');
    EXPECT_EQ(Deompress(Compress(most)), most);
    EXPECT_THROW(Deompress(Compress(most + "x")), Error);
    EXPECT_THROW(Deompress(Bytes::ToBase64(Bytes::Deflate(most).substr(0, 100))), Error);
}

TEST_F(Utilities, TimeStampsUseTheZoneOffsetOfTheirInstant) {
    setenv("TZ", "America/New_York", 1);
    // In winter the zone is five hours behind UTC and in July four, so a single fixed offset would
    // fail one of these two lines. 2'147'483'648 is one more than a signed 32-bit value can hold.
    EXPECT_EQ(TimestampToTime(0), "1969-12-31 19:00:00");
    EXPECT_EQ(TimestampToTime(1'720'000'000), "2024-07-03 05:46:40");
    EXPECT_EQ(TimestampToTime(2'147'483'648), "2038-01-18 22:14:08");
    EXPECT_EQ(MathUtilLite::TransToDateTime(UINT32_MAX).ToString(), "2106-02-07 01:28:15");
    EXPECT_THROW(TimestampToTime(INT64_MAX), Error);
}

TEST_F(Utilities, AnEmptyTextLeavesItsFileAlone) {
    const std::string path = folder / "notes/a.txt";
    EXPECT_EQ(ReadAllText(path), std::nullopt);
    WriteAllText(path, "kept");
    // Writing empty text does nothing, rather than emptying the file.
    WriteAllText(path, "");
    EXPECT_EQ(ReadAllText(path), "kept");
}

TEST_F(Utilities, TheHardwareAddressComesFromTheHostOrIsEmpty) {
    EXPECT_EQ(AppConst::GetMAC(), "");
    const auto host = std::make_shared<engine::HostObject>();
    // The lambda holds a plain pointer, because a shared one stored inside the host would keep the
    // host alive for ever.
    host->Define("GetSDKUtilsInstance", [object = host.get()](auto&) { return Shared(object); });
    host->Define("getMac", [](auto&) { return "02:00:00:00:00:01"; });
    engine::Host::SetCurrentActivity(host);
    EXPECT_EQ(AppConst::GetMAC(), "02:00:00:00:00:01");
}

TEST_F(Utilities, SeatsMapBothWays) {
    // Seen from seat 3 of 5, seat 1 is 1 - 3 = -2, which wraps round to 3.
    EXPECT_EQ(ServerToLocal_5(1, 3), 3);
    for (int seat = 0; seat < 9; ++seat) EXPECT_EQ(LocalToServerPos(ServerToLocal(seat, 4, 9), 4, 9), seat);
    // Dividing INT32_MIN by -1 overflows 32 bits, so this pair needs its own handling. A count of
    // zero has no remainder at all and throws.
    EXPECT_EQ(LocalToServerPos(INT32_MIN, 0, -1), 0);
    EXPECT_THROW(LocalToServerPos(1, 1, 0), Error);
}

TEST_F(Utilities, NodeSearchesKeepTheirOrders) {
    // The root (a) holds the branch (b) and the inactive twig (a), and the leaf (a) sits below the
    // branch.
    Transform* root = Node("a", nullptr, "root");
    Transform* branch = Node("b", root, "branch");
    Node("a", branch, "leaf");
    Node("a", root, "twig")->Owner().SetActive(false);

    // This search lists children before their parent, so the root comes last, while
    // FindTransformNameAll lists a node before its children. Both include the inactive twig.
    EXPECT_THAT(Tags(FindTransformInChild(root, NameList{"a", "b"})),
                ElementsAre("leaf", "branch", "twig", "root"));
    EXPECT_THAT(Tags(FindTransformInChildSort(root, {"b", "a"}, true)),
                ElementsAre("branch", "twig", "root"));
    EXPECT_THAT(Tags(FindTransformNameAll(*root, "a")), ElementsAre("root", "leaf", "twig"));
    EXPECT_THAT(Tags(FindTransformAllActiveChild(*root)), ElementsAre("branch"));
    NodeList found;
    GetTransformInChilds({"a", "b"}, *root, found);
    EXPECT_THAT(Tags(found), ElementsAre("root", "branch", "twig"));

    Node("C", root, "capital");
    // Names are ordered without regard to case: by plain character codes C would come before b.
    EXPECT_THAT(Tags(SortRoutePointExcludeTag(*root, "twig")), ElementsAre("branch", "capital"));
    EXPECT_EQ(GetComponentByLocalPath<Transform>(&root->Owner(), "b/a")->Owner().tag, "leaf");
    EXPECT_EQ(FindObjectByLocalPath(&branch->Children()[0]->Owner(), ""), nullptr);
}

TEST_F(Utilities, AddObjectToCarriesThePoseIntoTheParent) {
    Transform* parent = Node("parent");
    Transform* child = Node("child");
    parent->localPosition = {10, 0, 0};
    parent->localScale = Vec3(2);
    child->localPosition = {1, 2, 3};
    AddObjectTo(child, parent);
    // The local numbers stay as they were, so the child moves in the world, here to 10 + 2 x 1 =
    // 12 on the first axis.
    EXPECT_EQ(child->localPosition, Vec3(1, 2, 3));
    EXPECT_EQ(child->localScale, Vec3(1));
}

TEST_F(Utilities, WaitObjectsAreSharedWhileThatIsOn) {
    EXPECT_EQ(GetWaitForSeconds(0.5f), GetWaitForSeconds(0.5f));
    m_IsEnabled = false;
    EXPECT_NE(EndOfFrame(), EndOfFrame());
    // The counter takes in all four requests, whether they were answered from the cache or with a
    // new object.
    EXPECT_EQ(m_InternalCounter, 4u);
}

TEST_F(Utilities, EveryDelayTimerAdvancesOnceAFrame) {
    const auto timers = Add<TimeDelay>();
    Trace fired;
    const auto note = [&](const Value& name) {
        fired.push_back(name.AsText() + std::to_string(engine::Time::FrameCount()));
    };
    TimeDelay::Delay(0.05f, note, true, false, "loop ");
    TimeDelay::Delay(0.05f, note, false, false, "once ");
    TimeDelay::Delay(0.15f, note, false, true, "late ");
    RunFrames(6);
    // The number is the frame: 0.05 seconds takes two frames and 0.15 takes five. The loop counts
    // from zero again after it fires, hence 2, 4 and 6. Removing the once timer in frame 2 must
    // not cost the late one its step.
    EXPECT_THAT(fired, ElementsAre("loop 2", "once 2", "loop 4", "late 5", "loop 6"));

    TimeDelay::Destroy();
    EXPECT_EQ(TimeDelay::Instance(), nullptr);
    EXPECT_FALSE(Exists(timers));
    RunFrames(2);
    EXPECT_EQ(fired.size(), 5u);
    // A second Destroy finds no instance and does nothing, but Delay needs one and throws.
    TimeDelay::Destroy();
    EXPECT_THROW(TimeDelay::Delay(1, note), Error);
}

TEST_F(Utilities, ToolkitTimersRepeatOnUnscaledTime) {
    int calls = 0;
    const ui::Timers::Callback count = [&] { ++calls; };
    // Scaled time stands still from here on, so the calls can only come from unscaled time. They
    // fall due at 0.25, 0.5 and 0.75 seconds, two of them within the first 0.6.
    engine::Time::SetScale(0);
    ui::Timers::Add(0.25f, 3, count);
    RunSeconds(0.6);
    EXPECT_EQ(calls, 2);
    RunSeconds(2);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(ui::Timers::Has(count));
}

TEST_F(Utilities, APoolHandsBackTheOldestAndDestroysTheRest) {
    Transform* shelf = Node("shelf");
    SimplePoolSceneObject pool(shelf);
    EXPECT_EQ(pool.Get(), nullptr);
    const auto first = SceneObject::Create("first");
    const auto second = SceneObject::Create("second");
    // Pop puts an object into the pool and hangs it under the shelf, and Get takes one out, the
    // oldest first. Clear therefore destroys only second, as first has already left.
    pool.Pop(first);
    pool.Pop(second);
    EXPECT_EQ(shelf->Children().size(), 2u);
    EXPECT_EQ(pool.Get(), first);
    pool.Clear();
    EXPECT_TRUE(first->IsAlive() && !second->IsAlive());
}

TEST_F(Utilities, PathsAndSteps) {
    const Vec3 path[] = {{0, 0, 0}, {1, 0, 0}, {2, 2, 0}, {3, 0, 0}, {4, 0, 0}};
    EXPECT_EQ(MathUtilLite::Interp(path, -1), path[1]);
    // The curve runs from the second point to the last but one, and the outer points only shape
    // it. Five points give two sections, so 0.25 is halfway through the first: y is (9 x 0 + 9 x
    // 2) / 16 = 1.125.
    EXPECT_EQ(MathUtilLite::Interp(path, 0.25f), Vec3(1.5f, 1.125f, 0));
    EXPECT_EQ(MathUtilLite::Interp(path, 1), path[3]);
    // Three points are too few for even one section.
    EXPECT_THROW(MathUtilLite::Interp({path, 3}, 0), Error);
    // The target comes first and the current position second. Speed 2 for 0.5 seconds covers 1 of
    // the 4 units, and the next line would cover 9 but stops at the target.
    EXPECT_EQ(MathUtilLite::TryToMoveToPosWithSpeed(path[4], path[0], 2, 0.5f), path[1]);
    EXPECT_EQ(MathUtilLite::TryToMoveToPosWithSpeed(path[4], path[0], 9, 1), path[4]);
    // A zero vector has no direction, so a fixed axis is returned.
    EXPECT_EQ(MathUtilLite::ApproximateDir(Vec3(0)), -MathUtilLite::AxisZ);
}

}  // namespace
}  // namespace felt::test
