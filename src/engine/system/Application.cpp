/*
 * Holds the process-wide state of the app: its folders, run flags, frame rate and the request to
 * quit. Configure has to come first, since it fills the strings that the path functions return and
 * loads the settings and preferences from those folders. SetPaused and SetFocused pass a change on
 * to the components through Scene::Notify, while the other setters just store a value. Quit only
 * raises a flag, which others read through IsQuitting.
 */
#include "engine/system/Application.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "base/Error.h"
#include "base/Files.h"
#include "base/LogStream.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/system/Prefs.h"
#include "engine/system/Settings.h"

namespace felt::engine::Application {
namespace {

constexpr int kDefaultFrameRate = 30;

Options sOptions;
std::string sBuiltInPath;
std::string sPackagedPath;
int sTargetFrameRate = kDefaultFrameRate;
bool sRunInBackground = true;
bool sKeepScreenAwake = false;
bool sPaused = false;
bool sFocused = true;
// Atomic because Quit and IsQuitting may be called from any thread, unlike the setters of the
// flags above.
std::atomic<bool> sQuitting = false;

}  // namespace

void Configure(const Options& options) {
    if (!Files::IsFolder(options.appFolder + "/builtin")) {
        throw Error("{} is not an installed app: it has no folder builtin", options.appFolder);
    }
    Files::CreateFolderFor(options.dataFolder + "/");
    // A folder needs the execute permission as well, because without it the files inside cannot be
    // reached.
    if (access(options.dataFolder.c_str(), R_OK | W_OK | X_OK) != 0) {
        throw Error("cannot write to the data folder {}", options.dataFolder);
    }

    sOptions = options;
    // Canonical paths require folders that exist, so this follows the checks above. The results
    // are absolute and keep their meaning if the working directory changes.
    sOptions.appFolder = std::filesystem::canonical(options.appFolder);
    sOptions.dataFolder = std::filesystem::canonical(options.dataFolder);
    sBuiltInPath = sOptions.appFolder + "/builtin";
    sPackagedPath = sOptions.appFolder + "/packaged";

    Files::RemoveDrafts(sOptions.dataFolder);
    Settings::Load(sBuiltInPath + "/settings.json");
    Prefs::Load(Files::PathInside(sOptions.dataFolder, Prefs::kFileName));
}

const std::string& AppPath() {
    return sOptions.appFolder;
}

const std::string& BuiltInPath() {
    return sBuiltInPath;
}

const std::string& PackagedDataPath() {
    return sPackagedPath;
}

const std::string& PersistentDataPath() {
    return sOptions.dataFolder;
}

bool IsHeadless() {
    return sOptions.headless;
}

bool IsOffline() {
    return sOptions.offline;
}

const char* Version() {
    return FELT_VERSION;
}

int TargetFrameRate() {
    return sTargetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    sTargetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

void SetRunInBackground(bool run) {
    sRunInBackground = run;
}

bool IsSuspended() {
    // Being paused is not enough: while sRunInBackground has its initial value of true, a paused
    // app goes on running frames.
    return sPaused && !sRunInBackground;
}

bool KeepsScreenAwake() {
    return sKeepScreenAwake;
}

void SetKeepScreenAwake(bool keep) {
    sKeepScreenAwake = keep;
}

void SetPaused(bool paused) {
    // The new state is stored before the components hear of it, and a repeated value ends here, so
    // each change is announced once.
    if (std::exchange(sPaused, paused) == paused) return;
    // Comes before the save, so that preferences a component changes in its pause hook are written
    // too.
    Scene::Notify([paused](Component& component) { component.OnApplicationPause(paused); });
    // A phone may end a paused app without another word.
    if (paused) Prefs::Save();
}

void SetFocused(bool focused) {
    if (std::exchange(sFocused, focused) == focused) return;
    Scene::Notify([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void OpenUrl(const std::string& url) {
    // The system's opener would take anything else as an option or as a program to run.
    static const Regex kAddress("^(?i)(?!file:)[a-z][a-z0-9+.-]*:");
    // Passes only text that begins with a scheme and a colon, in upper or lower case. "https:" and
    // "mailto:" get through, while "--help", "/tmp/a" and "FILE:x" are refused.
    if (!kAddress.Find(Text::ValidUtf8(url))) {
        LogStream::Error("Not an address that may be opened: " + url);
    } else if (IsHeadless()) {
        LogStream::Message("Headless, so not opening " + url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        LogStream::Error(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
    }
}

void CopyToClipboard(const std::string& text) {
    if (IsHeadless()) {
        LogStream::Message("Headless, so there is no clipboard to copy to");
    } else if (SDL_SetClipboardText(Text::ValidUtf8(text).c_str()) != 0) {
        throw Error("cannot copy to the clipboard: {}", SDL_GetError());
    }
}

void Quit() {
    sQuitting = true;
}

bool IsQuitting() {
    return sQuitting;
}

}  // namespace felt::engine::Application
