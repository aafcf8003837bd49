/*
 * Imitates voice messages with small text files and an in-memory store of uploads. A call returns
 * an ErrorCode at once; if it has a result to report, Complete queues that after a delay, and the
 * handlers hear of it from the next Poll. SetHandlers must therefore come before Poll, and without
 * Poll no result arrives. Uploads feed Download and SpeechToText by file id, while Play and
 * GetFileParam work on the files themselves.
 */
#include <fmt/core.h>

#include <map>
#include <optional>
#include <vector>

#include "app/desktop/Services.h"
#include "app/desktop/Simulation.h"
#include "base/Files.h"
#include "base/LogStream.h"
#include "base/Text.h"
#include "engine/frame/Time.h"
#include "platform/bridge/VoiceSdk.h"

namespace felt::desktop {
namespace {

constexpr const char* kService = "voice";

// These are what the calls return. Completion codes are a separate set in which 1 is kFailed, not
// kNotRecording, hence the two naming methods at the end.
enum ErrorCode { kAccepted = 0, kNotRecording = 1, kBadFile = 2 };
constexpr int32_t kFailed = 1;  // as a completion code

// No microphone is opened: a recording is a file that holds its length in seconds.
std::optional<float> LengthOf(const std::string& path) {
    // Empty for a missing file and for one whose text is not a number; callers turn both into
    // kBadFile.
    return Files::IsFile(path) ? Text::ParseNumber(Files::Read(path)) : std::nullopt;
}

// Uploads are kept in memory, so only this run's messages can be downloaded.
class SimulatedVoice : public VoiceSdk {
public:
    void SetAppInfo(const std::string&, const std::string&, const std::string&) override {}
    void Init() override { Note(kService, "set up"); }
    void SetMode(int32_t mode) override { Note(kService, fmt::format("mode {}", mode)); }
    void SetHandlers(Handlers handlers) override { mHandlers = std::move(handlers); }

    void ApplyMessageKey(int32_t) override {
        Complete([this] { mHandlers.keyApplied(IsOnline() ? kKeyApplied : kFailed); });
    }

    void Poll() override {
        // The queue is emptied before the handlers run, so a handler that polls again neither
        // repeats a completion nor disturbs this loop. Guarded keeps one that fails from stopping
        // the rest.
        for (const auto& completion : std::exchange(mReady, {})) Guarded(completion);
    }

    int32_t StartRecording(const std::string& filePath) override {
        Note(kService, "recording");
        // A second start replaces the first recording, whose file is then never written. Unscaled
        // time keeps the length independent of the game's time scale.
        mRecording = {filePath, engine::Time::UnscaledNow()};
        return kAccepted;
    }

    int32_t StopRecording() override {
        // Cleared before the write, so the recording is over even if the file cannot be written,
        // and a second stop gets kNotRecording.
        const auto recording = std::exchange(mRecording, std::nullopt);
        if (!recording) return kNotRecording;
        // Started at 10.0 and stopped at 13.456, the file holds "3.46".
        const std::string length = fmt::format("{:.2f}", engine::Time::UnscaledNow() - recording->start);
        return Guarded([&] { Files::Replace(recording->path, length); }) ? kAccepted : kBadFile;
    }

    int32_t Upload(const std::string& filePath, int32_t) override {
        if (!LengthOf(filePath)) return kBadFile;
        // Uploads are never removed, so the size gives a fresh number: the first two end in 1 and
        // 2. An empty id tells the completion to report a failure.
        const std::string id = IsOnline() ? fmt::format("simulated-voice-{}", mUploads.size() + 1) : "";
        // The contents are copied now, so later changes to the file do not reach a download.
        if (IsOnline()) mUploads[id] = Files::Read(filePath);
        Complete(
            [this, filePath, id] { mHandlers.uploaded(id.empty() ? kFailed : kUploadDone, filePath, id); });
        return kAccepted;
    }

    int32_t Download(const std::string& fileId, const std::string& filePath, int32_t) override {
        Complete([this, fileId, filePath] {
            // Looked up when the completion runs. The contains test must come first, as indexing
            // with an unknown id would add an entry and shift the numbers of later uploads.
            const bool saved =
                mUploads.contains(fileId) && Guarded([&] { Files::Replace(filePath, mUploads[fileId]); });
            mHandlers.downloaded(saved ? kDownloadDone : kFailed, filePath, fileId);
        });
        return kAccepted;
    }

    int32_t Play(const std::string& filePath) override {
        const auto seconds = LengthOf(filePath);
        if (!seconds) return kBadFile;
        Note(kService, "playing " + filePath);
        // Each playback captures its own number. If a second Play follows the first, the counter
        // is 2 when the first one finishes with 1, so that one reports nothing.
        const auto finish = [this, filePath, playback = ++mPlayback] {
            if (playback == mPlayback) mHandlers.played(kPlaybackDone, filePath);
        };
        Complete(finish, *seconds);
        return kAccepted;
    }

    int32_t StopPlaying() override {
        // Makes the pending finish out of date, so a stopped playback never reports that it is
        // done.
        ++mPlayback;
        return kAccepted;
    }

    int32_t SpeechToText(const std::string& fileId, int32_t, int32_t) override {
        Complete([this, fileId] {
            const bool known = mUploads.contains(fileId);
            mHandlers.recognised(known ? kSpeechToTextDone : kFailed, fileId, known ? "Nice hand." : "");
        });
        return kAccepted;
    }

    int32_t GetFileParam(const std::string& filePath, int32_t& bytes, float& seconds) override {
        const auto length = LengthOf(filePath);
        if (!length) return kBadFile;
        // The size of the text file, not of any audio: "3.46" gives 4 bytes and 3.46 seconds. On
        // kBadFile neither output is touched.
        bytes = static_cast<int32_t>(Files::Read(filePath).size());
        seconds = *length;
        return kAccepted;
    }

    int32_t SetSpeakerVolume(int32_t) override { return kAccepted; }
    int32_t SetMicVolume(int32_t) override { return kAccepted; }
    int32_t MicLevel(bool) override { return mRecording ? kSpeakingLevel : 0; }
    int32_t TestMic() override { return kAccepted; }

    std::string ErrorName(int32_t code) const override {
        if (code == kAccepted) return "Accepted";
        // Any code other than 0 and 1 is named "BadFile".
        return code == kNotRecording ? "NotRecording" : "BadFile";
    }

    std::string CompletionName(int32_t code) const override { return code == kFailed ? "Failed" : "Done"; }

private:
    struct Recording {
        std::string path;
        double start = 0;
    };

    static constexpr int32_t kSpeakingLevel = 50;

    // Leaves a completion for the first poll after the delay.
    void Complete(std::function<void()> completion, float delay = kAnswerDelay) {
        // Two steps: the timer moves the completion to mReady, and Poll runs it from there.
        Later([this, completion] { mReady.push_back(completion); }, delay);
    }

    Handlers mHandlers;
    std::vector<std::function<void()>> mReady;
    std::optional<Recording> mRecording;
    std::map<std::string, std::string> mUploads;
    int mPlayback = 0;  // counts starts and stops, so that only the current playback completes
};

}  // namespace

void InstallVoice() {
    VoiceSdk::Install(std::make_shared<SimulatedVoice>());
}

}  // namespace felt::desktop
