#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "base/LogStream.h"
#include "engine/frame/FrameLoop.h"

namespace felt {

// Plays the lines of an input file as a person and the phone would, at most one line a frame, for as
// long as it exists.
class InputPlayer {
public:
    // Throws, naming the line, on one that it does not understand.
    explicit InputPlayer(const std::string& path);
    InputPlayer(const InputPlayer&) = delete;
    InputPlayer& operator=(const InputPlayer&) = delete;
    ~InputPlayer();

private:
    // Called once a frame until it answers that it is done.
    using Step = std::function<bool()>;

    Step Parse(std::string_view line);
    Step Await(const std::string& text);
    void NoteLogged(const std::string& message);
    void PlayFrame();

    std::deque<Step> mSteps;
    std::mutex mAwaitedMutex;
    std::map<std::string, bool> mAwaited;  // whether each text has been logged yet
    LogStream::Listener mLogListener;
    engine::FrameLoop::Listener mFrameListener;
};

}  // namespace felt
