#include "platform/PlatformTest.h"
#include "platform/bridge/MorskLib.h"
#include "platform/bridge/VoiceSdk.h"

#include "base/Files.h"

namespace felt::test {
namespace {

// Answers every request with `answer`; a test completes them through `on`.
struct FakeVoice : VoiceSdk {
    using Text = const std::string&;

    int32_t Note(std::string call) {
        calls.push_back(std::move(call));
        return answer;
    }

    void SetAppInfo(Text id, Text key, Text user) override { Note("app " + id + key + user); }
    void Init() override { Note("init"); }
    void SetMode(int32_t mode) override { Note(fmt::format("mode {}", mode)); }
    void ApplyMessageKey(int32_t ms) override { Note(fmt::format("key {}", ms)); }
    void SetHandlers(Handlers handlers) override { on = std::move(handlers); }
    void Poll() override { ++polls; }
    int32_t StartRecording(Text path) override { return Note("record " + Files::FileName(path)); }
    int32_t StopRecording() override { return Note("stop"); }
    int32_t Upload(Text path, int32_t) override { return Note("upload " + Files::FileName(path)); }
    int32_t Download(Text id, Text path, int32_t) override {
        return Note(id + " to " + Files::FileName(path));
    }
    int32_t Play(Text path) override { return Note("play " + path); }
    int32_t StopPlaying() override { return answer; }
    int32_t SpeechToText(Text id, int32_t, int32_t) override { return Note("transcribe " + id); }
    int32_t GetFileParam(Text, int32_t& bytes, float& seconds) override {
        bytes = 100;
        seconds = 2.5;
        return answer;
    }
    int32_t SetSpeakerVolume(int32_t) override { return answer; }
    int32_t SetMicVolume(int32_t) override { return answer; }
    int32_t MicLevel(bool) override { return 1; }
    int32_t TestMic() override { return answer; }
    std::string ErrorName(int32_t code) const override { return fmt::format("E{}", code); }
    std::string CompletionName(int32_t code) const override { return fmt::format("C{}", code); }

    Trace calls;
    Handlers on;
    int32_t answer = 0;
    int polls = 0;
};

class Voice : public PlatformTest {
protected:
    void Init() {
        bridge->InitGVoice("a", "b", "c", 1);
        sdk->calls.clear();
    }

    const std::shared_ptr<FakeVoice> sdk = InstallFake<FakeVoice>();
    const std::shared_ptr<MorskLib> bridge = Add<MorskLib>();
};

TEST_F(Voice, DoesNothingUntilItIsSetUpOnce) {
    sdk->answer = 5;
    bridge->SetGVoiceMode(1);
    RunFrames();
    EXPECT_THAT((std::vector{bridge->StartRecording(), bridge->StopRecordingAndUpload(1, true),
                             bridge->DownloadRecordedFile("a", 1, true), bridge->PlayRecordedFile("a"),
                             bridge->StopPlayFile(), bridge->SpeechToText("a", 0, 1), bridge->SetMicVolume(1),
                             bridge->SetSpeakerVolume(1), bridge->GetMicLevel(true),
                             bridge->GetGVoiceFileParam("a").size, sdk->polls}),
                testing::Each(0));
    EXPECT_EQ(bridge->TestMic(), 100);

    bridge->InitGVoice("a", "b", "c", 1);
    bridge->InitGVoice("d", "e", "f", 3);
    RunFrames(2);
    EXPECT_THAT(sdk->calls, ElementsAre("app abc", "init", "mode 1", "key 15000"));
    EXPECT_EQ(sdk->polls, 2);
}

TEST_F(Voice, AnEmptyIdStandsForTheLastUploadUntilTheNextRecordingStops) {
    Init();
    bridge->StartRecording();
    bridge->StopRecordingAndUpload(1000, true);
    sdk->on.uploaded(VoiceSdk::kUploadDone, "path", "mine");
    sdk->on.uploaded(12, "path", "lost");
    bridge->DownloadRecordedFile("", 1000, false);
    EXPECT_EQ(bridge->StopRecordingAndUpload(1000, false), 0);
    bridge->DownloadRecordedFile("", 1000, false);
    sdk->answer = 4;
    EXPECT_EQ(bridge->StopRecordingAndUpload(1000, true), 4);

    EXPECT_THAT(sdk->calls, ElementsAre("stop", "record recording.dat", "stop", "upload recording.dat",
                                        "mine to download.dat", "stop", " to download.dat", "stop"));
    EXPECT_THAT(scriptCalls, ElementsAre(R"(MorskLib.OnUploadReccordFileComplete [true,"path","mine"])",
                                         R"(MorskLib.OnUploadReccordFileComplete [false,"path","lost"])"));
}

TEST_F(Voice, OnlyTheLatestAutoPlayDownloadThatStillStandsIsPlayed) {
    struct Download {
        const char* id;
        bool autoPlay;
        int32_t answer = 0;
    };
    const std::pair<std::vector<Download>, Trace> cases[] = {
        {{{"a", true}, {"b", true}}, {"play b"}},
        {{{"a", true}, {"b", false}}, {"play a"}},
        {{{"a", true}, {"a", false}}, {}},
        {{{"a", true}, {"b", true, 4}}, {}},
        {{{"a", true}, {"b", false, 4}}, {"play a"}},
        {{{"a", true}, {"a", false, 4}}, {}},
    };
    Init();
    for (const auto& [downloads, played] : cases) {
        for (const auto& [id, autoPlay, answer] : downloads) {
            sdk->answer = answer;
            EXPECT_EQ(bridge->DownloadRecordedFile(id, 1000, autoPlay), answer);
        }
        sdk->calls.clear();
        sdk->on.downloaded(14, "broken", "a");
        for (const char* id : {"a", "b", "a"}) sdk->on.downloaded(VoiceSdk::kDownloadDone, id, id);
        EXPECT_EQ(sdk->calls, played);
    }
}

TEST_F(Voice, TranscribesInTranslationModeAndTellsTheScripts) {
    Init();
    bridge->SpeechToText("a", 0, 1000);
    sdk->on.recognised(VoiceSdk::kSpeechToTextDone, "a", "all in");
    sdk->on.played(VoiceSdk::kPlaybackDone, "path");
    EXPECT_THAT(sdk->calls, ElementsAre("mode 2", "transcribe a"));
    EXPECT_THAT(scriptCalls, ElementsAre(R"(MorskLib.OnSpeechToText [true,"a","all in"])",
                                         R"(MorskLib.OnPlayRecordFilComplete [true,"path"])"));
}

TEST_F(Voice, SuccessesAndFailuresAreLoggedUnderTheirOwnSwitches) {
    Init();
    for (const bool showLog : {true, false}) {
        MorskLib::ShowLog = showLog;
        MorskLib::ShowError = !showLog;
        for (const int32_t answer : {0, 4}) {
            sdk->answer = answer;
            bridge->GetGVoiceFileParam("a");
        }
        sdk->on.keyApplied(8);
    }
    EXPECT_EQ(Logged("GetGVoiceFileParam err=E0 size=100 sec=2.5"), 1);
    EXPECT_EQ(Logged("GetGVoiceFileParam err=E4 size=0 sec=0"), 1);
    EXPECT_THAT(Errors(), ElementsAre("OnApplyMessageKeyComplete code=C8"));
}

}  // namespace
}  // namespace felt::test
