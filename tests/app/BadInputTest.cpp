// Every reader of outside bytes gets damaged copies of something that it reads. It may take one or refuse it
// with an Error; a crash, a hang, a sanitizer's report or any other exception is a fault.

#include <random>

#include "engine/assets/Bundle.h"
#include "engine/assets/Zip.h"
#include "engine/prefab/Prefab.h"
#include "net/codec/CustomHeadFormater.h"
#include "net/codec/DefaultHeadFormater.h"
#include "net/codec/GameFrame.h"
#include "net/codec/NetReader.h"
#include "net/codec/Record.h"
#include "net/codec/ScriptFrame.h"
#include "net/codec/ZeroPacking.h"
#include "presentation/PrefabComponents.h"
#include "presentation/cards/PokerMeshData.h"
#include "resources/CompressHelper.h"
#include "support/TableAssets.h"
#include "support/UiTest.h"
#include "update/lists/VerInfo.h"
#include "update/version/HotUpdateRessMgr.h"

namespace felt::test {
namespace {

using namespace engine;

// The seed is fixed and each Feed makes its own Mutator, so a test gets the same damaged copies on
// each run, whichever other tests ran before it.
class Mutator {
public:
    // Makes one to three changes to its own copy and stops early once nothing is left. Four draws
    // in ten go to ReplaceNumber, which is what the default case stands for.
    std::string Damage(std::string bytes) {
        for (size_t count = 1 + Below(3); count > 0 && !bytes.empty(); --count) {
            const size_t at = Below(bytes.size());
            const size_t length = 1 + Below(16);
            switch (Below(10)) {
                case 0:
                    // This keeps the first `at` bytes, which may be none; the loop's test then
                    // ends it before Below is asked for a position in an empty text.
                    bytes.resize(at);
                    break;
                case 1:
                    bytes.erase(at, length);
                    break;
                case 2:
                    bytes.insert(at, bytes.substr(Below(bytes.size()), length));
                    break;
                case 3:
                    bytes[at] = static_cast<char>(Below(256));
                    break;
                case 4:
                    // Overwrites what would be a 32-bit word with -1 or 0. Near the end fewer than
                    // four bytes are left to replace but four still go in, so at the last byte the
                    // text grows by three.
                    bytes.replace(at, 4, 4, Below(2) ? '\xFF' : '\0');
                    break;
                case 5:
                    ReplaceQuoted(bytes, at);
                    break;
                default:
                    ReplaceNumber(bytes, at);
                    break;
            }
        }
        return bytes;
    }

private:
    // `limit` must not be 0, which is why the callers make sure that the text has at least one
    // byte.
    size_t Below(size_t limit) { return mRandom() % limit; }

    // These two leave a text well formed, and so reach past its parser.
    void ReplaceNumber(std::string& text, size_t from) {
        constexpr const char* kDigits = "0123456789.";
        constexpr const char* kOdd[] = {"0",     "-1",         "1e-30", "1e30", "1e300",
                                        "65536", "2147483647", "null",  "[]"};
        const size_t first = text.find_first_of(kDigits, from);
        // Bytes without a digit or a dot from here on get one flipped bit instead, so binary input
        // is changed too.
        if (first == std::string::npos) {
            text[from] ^= static_cast<char>(1 << Below(8));
        } else {
            // When the number runs to the end of the text, the search gives npos and the length
            // comes out far too large; replace cuts it down to what is left.
            text.replace(first, text.find_first_not_of(kDigits, first) - first, kOdd[Below(std::size(kOdd))]);
        }
    }

    void ReplaceQuoted(std::string& text, size_t from) {
        // Gives the start and length of a quoted value, from its colon up to but not including the
        // closing quote. In `"a": "xy", "b": "z"` the first one is `: "xy`, and putting `: "z`
        // there leaves the closing quote in place. When none follows, the start is the end of the
        // text, so the replacement is appended or the piece taken is empty.
        const auto quoted = [&text](size_t after) {
            const size_t open = std::min(text.find(": \"", after), text.size());
            return std::pair(open, text.find('"', open + 3) - open);
        };
        const auto [at, length] = quoted(from);
        const auto [otherAt, otherLength] = quoted(Below(text.size()));
        text.replace(at, length, text.substr(otherAt, otherLength));
    }

    std::mt19937 mRandom{20261226};
};

class BadInput : public UiTest {
protected:
    // Each round damages the sound input afresh, not the result of the round before. Only an Error
    // is caught here; any other exception leaves Feed and fails the test.
    void Feed(int rounds, const std::string& sound, const std::function<void(const std::string&)>& read) {
        // The sound input must be read without a throw and without a logged error. Otherwise the
        // rounds might be refused for a reason that has nothing to do with the damage, and would
        // prove nothing.
        ASSERT_NO_THROW(read(sound));
        ASSERT_THAT(Errors(), IsEmpty());
        Mutator mutator;
        for (int round = 0; round < rounds; ++round) {
            try {
                read(mutator.Damage(sound));
            } catch (const Error& refusal) {
                EXPECT_STRNE(refusal.what(), "");
            }
        }
    }

    static std::string Content(const std::string& file) { return Files::Read(SourcePath("content/" + file)); }

    // Running frames and capturing the picture takes odd values on into layout and drawing, past
    // the reader that let them through.
    static void Draw() {
        RunFrames(2);
        Display::Capture();
    }

    static std::string Words(std::initializer_list<int32_t> words) {
        std::string bytes;
        for (const int32_t word : words) Bytes::AppendLittleEndian(bytes, word);
        return bytes;
    }

    // A record with a text and a date, and then some bytes.
    static std::string ReplyBody() { return Words({20, 4}) + "text" + Words({1700000000, 0, 4}) + "data"; }

    // Takes frames until the stream yields no more. The reads follow the order of ReplyBody, so a
    // sound frame is used up to its last field.
    template <class Formater>
    static void ReadReplies(std::string_view stream) {
        while (const auto payload = ReplyFrame::Take(stream)) {
            NetReader reader(std::make_shared<Formater>());
            // A payload that the reader turns down is skipped, and the frame after it still gets
            // its turn.
            if (!reader.pushNetStream(*payload, NetworkType::Socket, ResponseContentType::Stream)) continue;
            // The 20 at the start of ReplyBody is the length of the record with that word
            // included: 4 for itself, 4 for the text's length, 4 letters and 8 for the date.
            reader.recordBegin();
            reader.readString();
            reader.getDateTime();
            reader.recordEnd();
            reader.readBytes();
        }
    }
};

TEST_F(BadInput, GameServerFrames) {
    const std::string head = package{3001, 70000, 0}.Encode();
    // Head and body are packed together before they are framed, so the damage falls on packed
    // bytes and reaches the unpacking as well as the head. Two frames in a row let damage in the
    // first one upset the reading of the second.
    const std::string frame = ReplyFrame::Encode(ZeroPacking::Pack(head + ReplyBody()));
    Feed(3000, frame + frame, ReadReplies<CustomHeadFormater>);
}

TEST_F(BadInput, PlainHeadFrames) {
    // The six words of the head take 24 bytes and the body 28, which together make the 52 in the
    // first word.
    Feed(3000, ReplyFrame::Encode(Words({52, 0, 7, 0, 3001, 0}) + ReplyBody()),
         ReadReplies<DefaultHeadFormater>);
}

TEST_F(BadInput, ScriptSocketFrames) {
    // A frame that could be taken must also encode again, whatever the damage left in it. The
    // second frame has no body, to cover that case too.
    Feed(3000, ScriptFrame{1, 2, "body"}.Encode() + ScriptFrame{3, 4}.Encode(), [](std::string_view stream) {
        while (const auto frame = ScriptFrame::Take(stream)) frame->Encode();
    });
}

TEST_F(BadInput, Containers) {
    Feed(500, CompressHelper::Encode(Content("gamecfg.json")),
         [](const std::string& container) { CompressHelper::DecompressBytesLZMA(container); });
}

TEST_F(BadInput, Bundles) {
    Feed(500, WriteZip({{"a.txt", "plain text"}, {"b.json", Content("gamecfg.json")}}, 6),
         [&](const std::string& zip) {
             // Each round writes over the same file. Open may give no bundle, which is a fair
             // answer to a damaged zip; when it gives one, loading the assets goes on to the
             // contents of the entries.
             if (const auto bundle = Bundle::Open(folder.Write("fed.bytes", zip))) bundle->LoadAllAssets();
         });
}

TEST_F(BadInput, PicturesAndSounds) {
    Feed(300, Content("bundles/table/SparkleStar.png"),
         [](const std::string& png) { Assets::Decode("a.png", png); });
    // The sound is cut to 64 bytes so that the damage falls mostly on the WAV header and not on
    // samples. The cut sound must still decode, as Feed reads it undamaged first.
    Feed(100, Content("bundles/sound/click.wav").substr(0, 64),
         [](const std::string& wav) { Assets::Decode("a.wav", wav); });
}

TEST_F(BadInput, FileLists) {
    const std::string sound =
        R"({"verNum": 10001, "verName": "1ver", "ver": "1.2.3", "baleGameID": 5, "files": [
        {"fileName": "a.bytes", "sha1": "00ff", "length": 12, "groupName": "A", "isCarry": true, "assets": ["x"]}]})";
    const auto held = VerInfo::Parse(sound);
    HotUpdateRessMgr::Instance()->updateGameType = UpdateGameType::Increment;
    Feed(2000, sound, [&](const std::string& text) {
        const auto list = VerInfo::Parse(text);
        // The list is compared from both sides, as the other list here and as the device's own
        // below, so that odd lengths and missing names meet the comparison code too.
        held->CompareTo(*list);
        VerInfo::ComparisonVer(*held, list.get(), false)->SizeString();
        // A list that was accepted must still hold nothing but plain file names, however its text
        // was damaged.
        for (const auto& entry : list->files) EXPECT_TRUE(Files::IsPlainName(entry->fileName));
    });
}

TEST_F(BadInput, VersionReplies) {
    const std::string sound =
        R"({"whitelist_type": 5, "diff_version_nums": 2, "time": 1700000000, "version_list": [
        {"update_type": 2, "is_force": 0, "version": "1.1.0", "permission": 8, "version_num": 10002},
        {"update_type": 5, "is_force": 1, "version": "2.0.0", "permission": 1, "version_num": 10001}],
        "switch_list": [{"gameId": 1, "display": 1}], "server_node_list": [{"ip": "127.0.0.1", "port": 1}]})";
    Feed(2000, sound, [](const std::string& text) {
        const auto reply = RemotelyVersionInfo::Parse(text);
        // A reply that parses may still hold odd numbers, which the sort, the permission
        // arithmetic and the lookup have to bear. In the sound reply both versions are permitted:
        // 10001 is open to everyone, and permission 8 shares the accounts list with
        // `whitelist_type` 5.
        reply->Choose(10000);
        reply->IsDisplayChildGame(1);
    });
}

TEST_F(BadInput, ResourceConfigurations) {
    Feed(300, Content("defaultres.json"), [](const std::string& text) {
        const auto configuration = ResCfg::Parse(text);
        // Each group name that the configuration gives is looked up in it again, so a group with
        // damaged contents is visited and not just parsed.
        for (const auto& group : configuration->GetAllGroupNames()) configuration->GetGroupAllABNames(group);
    });
}

TEST_F(BadInput, UiPackages) {
    // The picture is decoded once and stays sound; only the package's text is damaged.
    const auto picture = Assets::Decode("a.png", Content("bundles/table/SparkleStar.png"));
    Feed(150, Files::Read(SourcePath("tests/ui/Showcase_ui.json")), [&](const std::string& text) {
        // A round that ended in an Error may have left its package registered under the same name.
        ui::Package::RemoveAll();
        const auto package = ui::Package::Add("Showcase", [&](auto&, auto&, AssetType type) {
            return type == AssetType::Text ? std::make_shared<TextAsset>(text) : picture;
        });
        // The damage may have renamed or removed the component, in which case there is nothing to
        // draw.
        if (const auto main = ui::Package::CreateObject(package->Name(), "Main")) {
            Root().AddChild(main);
            main->SetSize(Root().Size());
            Draw();
            main->Dispose();
        }
    });
}

TEST_F(BadInput, Prefabs) {
    // The component types and the table's assets must be there before Feed, since the undamaged
    // prefab has to instantiate without an error.
    RegisterPrefabComponents();
    CacheTableAssets(folder);
    Feed(300, Content("bundles/table/Sparkle.prefab"), [](const std::string& text) {
        const auto effect = std::make_shared<Prefab>(text)->Instantiate();
        Draw();
        effect->Destroy();
    });
}

TEST_F(BadInput, Armatures) {
    // The picture and the atlas are written once and stay sound, while the rig is written anew in
    // each round.
    for (const char* file : {"Loading_chip.png", "Loading_atlas.json"}) {
        folder.Write(std::string("app/builtin/") + file, Content(std::string("builtin/") + file));
    }
    Feed(300, Content("builtin/Loading_rig.json"), [&](const std::string& text) {
        folder.Write("app/builtin/Loading_rig.json", text);
        // Drops the rig of the round before, so that the prefab reads the file just written and
        // not a cached copy.
        Assets::UnloadUnused();
        const auto spinner = std::make_shared<Prefab>(Content("builtin/Loading.prefab"))->Instantiate();
        Draw();
        spinner->Destroy();
    });
}

TEST_F(BadInput, CardAssets) {
    int serial = 0;
    Feed(150, Content("bundles/table/CardData.txt"), [&](const std::string& text) {
        // A new name for each round keeps the deck from being served out of the cache with an
        // earlier round's text.
        const std::string name = "Deck" + std::to_string(++serial);
        CacheAsset(folder, name + ".txt", text);
        PokerMeshData deck(name);
        // Each round asks for 16 of the 64 keys, and four rounds in a row cover them all: serial 1
        // takes 1, 5, 9 and so on up to 61.
        for (int key = serial % 4; key < 64; key += 4) deck.GetPaiMesh(key);
    });
}

}  // namespace
}  // namespace felt::test
