/*
 * Runs voice messages for the scripts: record, upload, download, play and turn into text.
 * InitGVoice must come first, since it sets `mVoice`, which the other public methods test before
 * they use the SDK. A request returns its error code at once; the result arrives later in a
 * handler, which logs it and, except for the message key, passes it to the scripts through
 * ToScripts::CallBridge. `mLastUploadedId` and `mIdToPlay` carry file ids from one step to the
 * next, so that a download can default to the last upload and start playing when it ends.
 */
#include <fmt/core.h>

#include "base/Files.h"
#include "base/LogStream.h"
#include "engine/system/Application.h"
#include "platform/ToScripts.h"
#include "platform/bridge/MorskLib.h"
#include "platform/bridge/VoiceSdk.h"

namespace felt {
namespace {

constexpr int32_t kMessageKeyTimeoutMs = 15000;
// Differs from 0 so that a microphone test without the SDK is not taken for one that passed.
constexpr int32_t kMicTestWithoutEngine = 100;

// Successes need ShowLog and failures need ShowError. `failureKind` affects failures alone; a
// success is logged as a plain message.
void LogOutcome(bool succeeded, const std::string& line, LogKind failureKind = LogKind::Message) {
    if (succeeded && MorskLib::ShowLog) LogStream::Message(line);
    if (!succeeded && MorskLib::ShowError) LogStream::Write(failureKind, line);
}

// Logs the answer to a request and hands it on.
int32_t Logged(const char* request, int32_t code, const std::string& details = {}) {
    // Fits request codes, where 0 is success. Completion codes have a different success value for
    // each operation, so LogCompletion is told the outcome instead.
    LogOutcome(code == 0, fmt::format("{} err={}{}", request, VoiceSdk::Get().ErrorName(code), details));
    return code;
}

void LogCompletion(const char* name, bool succeeded, int32_t code, const std::string& details,
                   LogKind failureKind = LogKind::Message) {
    LogOutcome(succeeded, fmt::format("{} code={}{}", name, VoiceSdk::Get().CompletionName(code), details),
               failureKind);
}

std::string TransferDetails(const std::string& filePath, const std::string& fileId) {
    return fmt::format(" filepath={} fileid={}", filePath, fileId);
}

void OnPlayed(int32_t code, const std::string& filePath) {
    const bool ok = code == VoiceSdk::kPlaybackDone;
    LogCompletion("OnPlayRecordFilComplete", ok, code, " filepath=" + filePath);
    ToScripts::CallBridge("OnPlayRecordFilComplete", {ok, filePath});
}

void OnRecognised(int32_t code, const std::string& fileId, const std::string& result) {
    const bool ok = code == VoiceSdk::kSpeechToTextDone;
    LogCompletion("OnSpeechToText", ok, code, fmt::format(" fileId={} result={}", fileId, result));
    ToScripts::CallBridge("OnSpeechToText", {ok, fileId, result});
}

}  // namespace

void MorskLib::InitGVoice(const std::string& appID, const std::string& appKey, const std::string& openID,
                          int32_t mode) {
    // A second call changes nothing, not even the app id or mode; use SetGVoiceMode to change the
    // mode.
    if (engine::Application::kIsEditor || mVoice) return;
    mRecordPath = Files::PathInside(engine::Application::PersistentDataPath(), "recording.dat");
    mDownloadPath = Files::PathInside(engine::Application::PersistentDataPath(), "download.dat");

    VoiceSdk& voice = VoiceSdk::Get();
    voice.SetAppInfo(appID, appKey, openID);
    voice.Init();
    voice.SetMode(mode);
    voice.ApplyMessageKey(kMessageKeyTimeoutMs);
    // The handlers may follow the key request because completions are delivered inside `Poll`,
    // which does not run between these lines.
    voice.SetHandlers({.keyApplied = Bind(this, &MorskLib::OnVoiceKeyApplied),
                       .uploaded = Bind(this, &MorskLib::OnVoiceUploaded),
                       .downloaded = Bind(this, &MorskLib::OnVoiceDownloaded),
                       .played = OnPlayed,
                       .recognised = OnRecognised});
    // Set last, so if a step above throws, the other methods still see no SDK and a later call
    // starts over.
    mVoice = &voice;
}

void MorskLib::SetGVoiceMode(int32_t mode) {
    if (mVoice) mVoice->SetMode(mode);
}

int32_t MorskLib::StartRecording() {
    // 0 is also the code of an accepted request, so the answer alone does not show that nothing
    // was started.
    if (!mVoice) return 0;
    // Ends a recording that may still be running; its code is ignored because having none to stop
    // is no reason to give up.
    mVoice->StopRecording();
    return Logged("StartRecording", mVoice->StartRecording(mRecordPath));
}

int32_t MorskLib::StopRecordingAndUpload(int32_t msTimeout, bool autoUpload) {
    if (!mVoice) return 0;
    // Forgets the previous message first, so that a download without an id cannot fetch it while
    // the new one is unsent. OnVoiceUploaded sets the new id.
    mLastUploadedId.clear();
    const int32_t code = Logged("StopRecording", mVoice->StopRecording());
    // The caller gets the code of the last step tried: the stop's if it failed or no upload was
    // wanted, otherwise the upload's.
    if (code != 0 || !autoUpload) return code;
    return Logged("UploadRecordedFile", mVoice->Upload(mRecordPath, msTimeout));
}

int32_t MorskLib::DownloadRecordedFile(std::string fileId, int32_t msTimeout, bool autoPlay) {
    if (!mVoice) return 0;
    if (fileId.empty()) fileId = mLastUploadedId;
    const int32_t code = mVoice->Download(fileId, mDownloadPath, msTimeout);
    // Remembers one id to play on arrival. With "a" waiting, a plain download of "b" leaves it, a
    // plain download of "a" clears it, and an accepted auto-play download of "b" replaces it. An
    // auto-play request that is refused clears it too.
    if (autoPlay || fileId == mIdToPlay) mIdToPlay = autoPlay && code == 0 ? fileId : "";
    return Logged("DownloadRecordedFile", code, " fileId=" + fileId);
}

int32_t MorskLib::PlayRecordedFile(const std::string& downloadFilePath) {
    return mVoice ? Logged("PlayRecordedFile", mVoice->Play(downloadFilePath)) : 0;
}

int32_t MorskLib::StopPlayFile() {
    return mVoice ? Logged("StopPlayFile", mVoice->StopPlaying()) : 0;
}

int32_t MorskLib::SpeechToText(const std::string& fileId, int32_t language, int32_t msTimeout) {
    if (!mVoice) return 0;
    // The mode is not put back afterwards; call SetGVoiceMode before going on in another one.
    mVoice->SetMode(VoiceSdk::kTranslationMode);
    return Logged("SpeechToText", mVoice->SpeechToText(fileId, language, msTimeout),
                  fmt::format(" fileId={} language={} msTimeout={}", fileId, language, msTimeout));
}

MorskLib::VoiceFileParam MorskLib::GetGVoiceFileParam(const std::string& filePath) {
    VoiceFileParam file;
    if (!mVoice) return file;
    file.code = mVoice->GetFileParam(filePath, file.size, file.sec);
    // Drops whatever the failed call wrote to size and sec, so the caller gets the code with
    // default values.
    if (file.code != 0) file = {.code = file.code};
    Logged("GetGVoiceFileParam", file.code, fmt::format(" size={} sec={}", file.size, file.sec));
    return file;
}

int32_t MorskLib::SetSpeakerVolume(int32_t vol) {
    return mVoice ? Logged("SetSpeakerVolume", mVoice->SetSpeakerVolume(vol), fmt::format(" vol={}", vol))
                  : 0;
}

int32_t MorskLib::SetMicVolume(int32_t vol) {
    return mVoice ? Logged("SetMicVolume", mVoice->SetMicVolume(vol), fmt::format(" vol={}", vol)) : 0;
}

int32_t MorskLib::GetMicLevel(bool bFadeOut) {
    // Not logged through `Logged`, since the answer is a level and a nonzero value is no error.
    return mVoice ? mVoice->MicLevel(bFadeOut) : 0;
}

int32_t MorskLib::TestMic() {
    return mVoice ? Logged("TestMic", mVoice->TestMic()) : kMicTestWithoutEngine;
}

void MorskLib::OnVoiceKeyApplied(int32_t code) {
    mHasMessageKey = code == VoiceSdk::kKeyApplied;
    LogCompletion("OnApplyMessageKeyComplete", mHasMessageKey, code, "", LogKind::Error);
}

void MorskLib::OnVoiceUploaded(int32_t code, const std::string& filePath, const std::string& fileId) {
    const bool ok = code == VoiceSdk::kUploadDone;
    if (ok) mLastUploadedId = fileId;
    LogCompletion("OnUploadReccordFileComplete", ok, code, TransferDetails(filePath, fileId));
    ToScripts::CallBridge("OnUploadReccordFileComplete", {ok, filePath, fileId});
}

void MorskLib::OnVoiceDownloaded(int32_t code, const std::string& filePath, const std::string& fileId) {
    const bool ok = code == VoiceSdk::kDownloadDone;
    LogCompletion("OnDownloadRecordFileComplete", ok, code, TransferDetails(filePath, fileId));
    // The test for an empty id keeps a completion without a file id from matching when nothing
    // waits to be played.
    if (ok && !mIdToPlay.empty() && fileId == mIdToPlay) {
        // Cleared before playing, so a later completion with the same id does not play it again.
        mIdToPlay.clear();
        PlayRecordedFile(filePath);
    }
    ToScripts::CallBridge("OnDownloadRecordFileComplete", {ok, filePath, fileId});
}

}  // namespace felt
