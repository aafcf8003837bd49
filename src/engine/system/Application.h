#pragma once

#include <string>

// The running app as a whole. Main thread only, except where noted.
namespace felt::engine::Application {

struct Options {
    std::string appFolder;   // holds builtin/ and packaged/
    std::string dataFolder;  // made when missing
    bool headless = false;
    bool offline = false;
};

// Comes before anything else in the engine; reads the settings and the preferences. Throws when a
// folder is unusable or the settings do not read.
void Configure(const Options& options);

// Absolute, without a slash at the end. Any thread.
const std::string& AppPath();
const std::string& BuiltInPath();
const std::string& PackagedDataPath();
const std::string& PersistentDataPath();

bool IsHeadless();
bool IsOffline();

// The engine has no editor; this marks the places where a build that runs inside one differs.
constexpr bool kIsEditor = false;

const char* Version();

int TargetFrameRate();
// Zero or less asks for the default rate.
void SetTargetFrameRate(int framesPerSecond);

// When off, a paused app is suspended: it runs no frames until it is resumed.
void SetRunInBackground(bool run);
bool IsSuspended();

bool KeepsScreenAwake();
void SetKeepScreenAwake(bool keep);

// Tell the components when the state changes.
void SetPaused(bool paused);
void SetFocused(bool focused);

// Asks the system to open an address; a headless app only logs it. A local file, or a text that names no
// scheme, is refused. Failures are logged.
void OpenUrl(const std::string& url);

// Throws when the system refuses. A headless app has no clipboard and logs that.
void CopyToClipboard(const std::string& text);

// Ends the frame loop after the current frame. Any thread, and safe in a signal handler.
void Quit();

// Whatever blocks a thread gives up when this turns true. Any thread.
bool IsQuitting();

}  // namespace felt::engine::Application
