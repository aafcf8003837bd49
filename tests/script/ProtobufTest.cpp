/*
 * Compares the Lua pb module with the real protoc in both directions. Protoc builds the
 * descriptors, decodes what Lua encoded and encodes what Lua must decode.
 */
#include "base/Files.h"
#include "script/ScriptTest.h"
#include "support/Process.h"

namespace felt::test {
namespace {

// Must match protoc's text output to the byte, field order and octal escapes included. The chips
// value is -(2^53 + 1), which a double cannot hold, and id is 2^64 - 1, so any detour through a
// double shows.
constexpr const char* kHandAsText = R"(player: "Zo\303\253"
cards {
  suit: SPADES
  rank: 14
}
cards {
  rank: 2
}
seed: "\000\377"
chips: -9007199254740993
id: 18446744073709551615
bets: -1
bets: 9007199254740992
seats {
  key: 3
  value: "Ann"
}
odds: 0.5
folded: true
previous {
  chips: 7
}
raise: 0
)";

class Protobuf : public ScriptTest {
protected:
    // What protoc writes when it is given this input.
    std::string Protoc(const std::string& option, const std::string& input = {}) {
        // The lone "sh" fills $0, so the folder, option, input and output become $1 to $4.
        Process protoc({"/bin/sh", "-c", R"(protoc -I "$1" "$2" Hand.proto Legacy.proto <"$3" >"$4")", "sh",
                        SourcePath("tests/script/modules"), option, folder.Write("in", input),
                        folder / "out"});
        EXPECT_EQ(protoc.Wait(), 0) << protoc.Output();
        return Files::Read(folder / "out");
    }
};

TEST_F(Protobuf, AgreesWithProtocAndRefusesWhatDoesNotFit) {
    Set("descriptors", Protoc("--descriptor_set_out=/dev/stdout"));
    // Loading the same descriptors twice must be accepted.
    Run("pb.load(descriptors); pb.load(descriptors)");
    // Runs before the Eval and Run below, which need the global hand.
    RunFile("modules/Protobuf.lua");

    EXPECT_EQ(Protoc("--decode=poker.Hand", Eval("pb.encode('poker.Hand', hand)").AsText()), kHandAsText);
    Set("bytes", Protoc("--encode=poker.Hand", kHandAsText));
    Run("expectEqual(pb.decode('poker.Hand', bytes), hand)");
}

}  // namespace
}  // namespace felt::test
