/*
 * Declares the interface through which MorskLib reaches the voice SDK. Set-up supplies the app's
 * identity, a mode, the message key and the handlers; after that, each request's code says whether
 * it was accepted, and a handler receives the outcome. The two kinds of code are numbered
 * separately and must not be compared with each other's constants.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Sdk.h"

namespace felt {

// Records, transfers and plays voice messages. A request answers an error code, 0 when it is accepted,
// and later completes inside `Poll` with a completion code. Main thread only.
class VoiceSdk : public Sdk<VoiceSdk> {
public:
    static constexpr const char* kName = "voice SDK";
    // The mode MorskLib sets before it asks for speech to text.
    static constexpr int32_t kTranslationMode = 2;

    // The completion codes that mean success.
    static constexpr int32_t kKeyApplied = 7;
    static constexpr int32_t kUploadDone = 11;
    static constexpr int32_t kDownloadDone = 13;
    static constexpr int32_t kSpeechToTextDone = 15;
    static constexpr int32_t kPlaybackDone = 21;

    // A handler also receives failures, so it must compare `code` with its success constant. The
    // texts are references: copy what must outlast the call, as MorskLib does with the uploaded
    // file id.
    struct Handlers {
        using Text = const std::string&;

        std::function<void(int32_t code)> keyApplied;
        std::function<void(int32_t code, Text filePath, Text fileId)> uploaded;
        std::function<void(int32_t code, Text filePath, Text fileId)> downloaded;
        std::function<void(int32_t code, Text filePath)> played;
        std::function<void(int32_t code, Text fileId, Text result)> recognised;
    };

    virtual void SetAppInfo(const std::string& appId, const std::string& appKey,
                            const std::string& openId) = 0;
    virtual void Init() = 0;
    virtual void SetMode(int32_t mode) = 0;
    virtual void ApplyMessageKey(int32_t msTimeout) = 0;
    virtual void SetHandlers(Handlers handlers) = 0;
    // Handlers run from here, so no outcome arrives while this is not being called.
    virtual void Poll() = 0;

    virtual int32_t StartRecording(const std::string& filePath) = 0;
    virtual int32_t StopRecording() = 0;
    virtual int32_t Upload(const std::string& filePath, int32_t msTimeout) = 0;
    virtual int32_t Download(const std::string& fileId, const std::string& filePath, int32_t msTimeout) = 0;
    virtual int32_t Play(const std::string& filePath) = 0;
    virtual int32_t StopPlaying() = 0;
    virtual int32_t SpeechToText(const std::string& fileId, int32_t language, int32_t msTimeout) = 0;
    // Fills `bytes` and `seconds`; use them only when the answer is 0.
    virtual int32_t GetFileParam(const std::string& filePath, int32_t& bytes, float& seconds) = 0;

    virtual int32_t SetSpeakerVolume(int32_t volume) = 0;
    virtual int32_t SetMicVolume(int32_t volume) = 0;
    virtual int32_t MicLevel(bool fadeOut) = 0;
    virtual int32_t TestMic() = 0;

    // Takes a request's code, while CompletionName takes a handler's. The number 11 is a refusal
    // here but a finished upload there.
    virtual std::string ErrorName(int32_t code) const = 0;
    virtual std::string CompletionName(int32_t code) const = 0;
};

}  // namespace felt
