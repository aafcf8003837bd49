/*
 * Packs a small source tree in a temporary folder and compares what comes out, held as a map from
 * relative path to contents. WriteSource restores the input, so a test can damage or change one
 * file and start again from a known state. Pack calls the packer inside the test, where a failure
 * is an exception; the tests of faults run the felt-pack program instead, since they check its
 * exit status and its output. Output stays between runs unless a test removes it, which the tests
 * of replacement and of failure rely on.
 */
#include "pack/Packer.h"

#include <filesystem>
#include <map>

#include "base/Digest.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "resources/CompressHelper.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace felt::test {
namespace {

namespace fs = std::filesystem;
using Tree = std::map<std::string, std::string>;

// Made of the collectionID, varNum and version that WriteSource puts into gamecfg.json; change
// them together.
const std::string kRelease = "storage/12/20001/2.0.1/and/";

class Packer : public testing::Test {
protected:
    Packer() { WriteSource(); }

    void WriteSource() const {
        // Clears files that a case has added, such as a second script, which writing over the
        // known ones would leave. The output is not touched.
        fs::remove_all(folder / "in");
        folder.Write("in/gamecfg.json", R"({"version": "2.0.1", "varNum": 20001, "collectionID": 12})");
        // "ace" is in both groups and "die" only in Dice, the one group that child game 7 names.
        // The first test therefore expects Cards to be carried and dice not.
        folder.Write("in/defaultres.json", R"({
          "groups": [{"sceneName": "Dice", "keys": ["die", "ace"]}, {"sceneName": "Table", "keys": ["ace"]}],
          "gameGroups": [{"gameID": 7, "groups": ["Dice"]}],
          "resources": [{"name": "ace", "ABName": "Cards"}, {"name": "die", "ABName": "dice"}]})");
        folder.Write("in/bundles/Cards/ace.txt", "A");
        // Must not be packed: the first test expects "ace" as the only asset of cards.bytes.
        folder.Write("in/bundles/Cards/.ace.txt.swp", "an editor's");
        folder.Write("in/bundles/dice/die.txt", "6");
        folder.Write("in/scripts/Main.lua", "-- main");
        // The folder and the extra dot both end up as underscores: this script is listed as
        // game_rule_v2.
        folder.Write("in/scripts/game/rule.v2.lua", "-- rule");
        folder.Write("in/builtin/Texts/hello.txt", "hi");
    }

    Tree Pack(const std::string& out = "out") const {
        pack::Pack(folder / "in", folder / out);
        return Read(out);
    }

    Tree Read(const std::string& out) const {
        Tree tree;
        for (const auto& entry : fs::recursive_directory_iterator(folder / out)) {
            // Only files count, so an empty folder in the output goes unnoticed. The map sorts by
            // path, which gives the loops over it a fixed order.
            if (entry.is_regular_file()) tree[fs::relative(entry, folder / out)] = Files::Read(entry.path());
        }
        return tree;
    }

    TempFolder folder;
};

TEST_F(Packer, TheListDescribesEveryBundleAndOnlyCarriedOnesArePackaged) {
    const Tree out = Pack();
    EXPECT_EQ(out.at("app/builtin/Texts/hello.txt"), "hi");
    const std::string text = out.at("app/packaged/12ver.txt");
    // The same list is written twice, plain for the app and compressed for the storage.
    EXPECT_EQ(CompressHelper::DecompressBytesLZMA(out.at(kRelease + "12ver.txt")), text);
    // Compared as text, so that the order of the keys and the spacing are pinned as well as the
    // values.
    EXPECT_THAT(
        text, testing::StartsWith(R"({"verNum":20001,"verName":"12ver","ver":"2.0.1","baleGameID":20001,)"));

    Trace entries;
    const Value list = Json::Parse(text);
    for (const Value& entry : list["files"].AsList()) {
        const std::string name = entry["fileName"].AsText();
        const std::string bundle = CompressHelper::DecompressBytesLZMA(out.at(kRelease + name));
        // Hash and length belong to the unpacked bundle, not to the compressed file in the
        // storage.
        EXPECT_EQ(entry["sha1"], Digest::Sha1(bundle));
        EXPECT_EQ(entry["length"], bundle.size());
        // The flag has to agree with what really lies in the app: a carried bundle is there, and
        // one that is not carried is only in the storage.
        EXPECT_EQ(entry["isCarry"], out.contains("app/packaged/" + name));
        // A bundle is a zip archive; unzip -t checks its contents and exits with 0 only if they
        // are intact.
        EXPECT_EQ(Process({"unzip", "-t", folder.Write(name, bundle)}).Wait(), 0) << name;
        entries.push_back(name +
                          Json::Write(Value::List{entry["groupName"], entry["isCarry"], entry["assets"]}));
    }
    // Bundle names come out in lower case, so the folder Cards gives cards.bytes, and the entries
    // are in the order of their names.
    EXPECT_THAT(entries,
                ElementsAre(testing::StartsWith(R"(bindingscripts.bytes["",true,[)"),
                            R"(cards.bytes["Dice",true,["ace"]])", R"(dice.bytes["Dice",false,["die"]])",
                            R"(duruzedeve.bytes["",true,["Main","game_rule_v2"]])",
                            R"(gamecfg.bytes["",true,["defaultres"]])"));
}

TEST_F(Packer, TheSameSourceGivesTheSameBytesAndOneScriptChangesOneBundle) {
    const Tree first = Pack();
    // The source files are written anew, and the second run is a separate process in another time
    // zone. Equal output shows that neither file times nor local time get into the bytes.
    WriteSource();
    Process elsewhere({ProgramPath("felt-pack"), folder / "in", folder / "other"}, {"TZ=Pacific/Auckland"});
    ASSERT_EQ(elsewhere.Wait(), 0) << elsewhere.Output();
    EXPECT_EQ(Process({"diff", "-r", folder / "out", folder / "other"}).Wait(), 0);

    folder.Write("in/scripts/Main.lua", "-- changed");
    Trace changed;
    for (const auto& [path, bytes] : Pack()) {
        // A path that the first run did not write makes `at` throw, so the change may not add
        // files either.
        if (first.at(path) != bytes && path.starts_with(kRelease)) changed.push_back(Files::FileName(path));
    }
    // The list changes along with the bundle, because it holds the bundle's hash and length.
    EXPECT_THAT(changed, ElementsAre("12ver.txt", "duruzedeve.bytes"));
}

TEST_F(Packer, ANewVersionReplacesTheAppAndJoinsTheStorage) {
    Pack();
    // The new release does without Cards, so its bundle shows what becomes of files from the
    // release before.
    fs::remove_all(folder / "in/bundles/Cards");
    folder.Write("in/defaultres.json", R"({"resources": [{"name": "die", "ABName": "dice"}]})");
    folder.Write("in/gamecfg.json", R"({"version": "2.0.2", "varNum": 20002, "collectionID": 12})");
    const Tree out = Pack();
    // The app's folder holds the new release alone, while the storage keeps the old release beside
    // the new one.
    EXPECT_FALSE(out.contains("app/packaged/cards.bytes"));
    EXPECT_TRUE(out.contains(kRelease + "cards.bytes"));
    EXPECT_TRUE(out.contains("storage/12/20002/2.0.2/and/dice.bytes"));
}

TEST_F(Packer, AFaultGivesOneLineThatNamesTheFileAndChangesNothing) {
    // Nothing is where the bytes are null.
    const struct {
        // Each row spoils one path of a good source: the bytes replace what is there.
        const char* file;
        const char* bytes;
        // What the message says straight after the path; left empty, only the path is checked.
        const char* says = "";
    } faults[] = {
        {"gamecfg.json", R"({"varNum": "one"})"},
        {"gamecfg.json", R"({"version": "../1"})"},
        {"gamecfg.json", nullptr},
        {"settings.json", "[]"},
        {"defaultres.json", "{\n"},
        {"scripts/Main.lua", nullptr},
        {"scripts/Game_Rule_v2.lua", ""},
        {"scripts/game/rule.v2.lua", "-- rule\nlocal x = = 1", ":2: unexpected symbol near '='"},
        {"scripts/Main.lua", "\x1bLJ", ": "},
        {"bundles", nullptr, "/cards: no such folder, for the bundle \"cards\" that defaultres.json names"},
        {"bundles", "", ": not a folder"},
        {"bundles/dice", nullptr, ": no such folder"},
        {"bundles/Cards/ACE.png", ""},
        {"bundles/gamecfg", ""},
        {"builtin/settings.json", "{}"},
        {"defaultres.json",
         R"({"resources": [{"name": "ace", "ABName": "Cards"}, {"name": "ace", "ABName": "dice"}]})",
         ": the resource \"ace\" is named twice"},
        {"defaultres.json",
         R"({"groups": [{"sceneName": "Dice"}, {"sceneName": "Table"}, {"sceneName": "Dice"}]})",
         ": the group \"Dice\" is named twice"},
        {"defaultres.json", R"({"gameGroups": [{"gameID": 7}, {"gameID": 7, "isCarry": true}]})",
         ": the child game 7 is named twice"},
    };
    // A good output is in place before the first fault, and each failing run must leave it exactly
    // so.
    const Tree before = Pack();
    for (const auto& [file, bytes, says] : faults) {
        WriteSource();
        const std::string path = folder / (std::string("in/") + file);
        // The path may be a whole folder: the rows for "bundles" take it away or put a file in its
        // place.
        fs::remove_all(path);
        if (bytes) folder.Write(std::string("in/") + file, bytes);
        Process packer({ProgramPath("felt-pack"), folder / "in", folder / "out"});
        EXPECT_EQ(packer.Wait(), 1) << file;
        // Splitting "message\n" gives the message and an empty rest, so these two elements mean
        // exactly one line of output.
        EXPECT_THAT(Text::Split(packer.Output(), '\n'), ElementsAre(HasSubstr(path + says), "")) << file;
        EXPECT_TRUE(Read("out") == before) << file;
    }
}

// OUT gets app/ and storage/, so in the source it would be packed again; a file where it needs a folder would
// be lost.
TEST_F(Packer, RefusesAnOutThatIsTheSourceOrLiesInItOrIsAFile) {
    const struct {
        const char* out;
        const char* file;  // made first, in the test's folder
        const char* says;
    } cases[] = {
        {"in", nullptr, "in: OUT is the source itself; it must lie outside it"},
        {"in/../in/", nullptr, "in/../in/: OUT is the source itself"},
        {"in/out", nullptr, "in/out: OUT lies inside the source "},
        {"in/scripts", nullptr, "in/scripts: OUT lies inside the source "},
        {"out", "out", "out: not a folder, so OUT cannot be written"},
        {"out", "out/app", "out/app: not a folder"},
        {"out", "out/storage/12", "out/storage/12: not a folder"},
    };
    for (const auto& [out, file, says] : cases) {
        // An earlier case may have left a file under this name, or a folder where this case needs
        // a file.
        fs::remove_all(folder / "out");
        WriteSource();
        if (file) folder.Write(file, "kept");
        // Taken after `file` is written and before the run, to show that a refused OUT leaves the
        // source as it was.
        const Tree source = Read("in");
        Process packer({ProgramPath("felt-pack"), folder / "in", folder / out});
        EXPECT_EQ(packer.Wait(), 1) << out;
        // The message repeats OUT as it was given: "in/../in/" is recognised as the source but not
        // shortened.
        EXPECT_THAT(Text::Split(packer.Output(), '\n'), ElementsAre(HasSubstr(folder / says), "")) << out;
        EXPECT_TRUE(Read("in") == source) << out;
        if (file) {
            EXPECT_EQ(Files::Read(folder / file), "kept") << out;
        }
    }
}

// Asking for help counts as success, with status 0, and needs neither folder.
TEST(PackerProgram, SaysWhatSourceAndOutAre) {
    Process packer({ProgramPath("felt-pack"), "--help"});
    EXPECT_EQ(packer.Wait(), 0);
    for (const char* part :
         {"usage: felt-pack SOURCE OUT", "defaultres.json", "scripts/", "app/", "storage/"}) {
        EXPECT_THAT(packer.Output(), HasSubstr(part));
    }
}

}  // namespace
}  // namespace felt::test
