/*
 * Turns each line of an input file that isn't blank into a step, a function that answers whether
 * it is done, and runs the front step once a frame. The constructor parses the whole file before
 * it subscribes to the log and the frame loop, so a bad line stops everything before the first
 * step. A step that answers false stays at the front and holds back those behind it.
 */
#include "app/InputPlayer.h"

#include <optional>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/frame/Time.h"
#include "engine/graphics/Display.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "engine/system/Host.h"
#include "ui/Root.h"

namespace felt {
namespace {

using namespace engine;

// Takes the first word, and the one blank after it, off `text`.
std::string TakeWord(std::string_view& text) {
    // With no blank left, find gives npos and the whole text is the word. Two blanks in a row make
    // the second word empty.
    const std::string word(text.substr(0, text.find(' ')));
    text.remove_prefix(std::min(text.size(), word.size() + 1));
    return word;
}

auto Once(std::function<void()> action) {
    return [action = std::move(action)] {
        action();
        return true;
    };
}

// The clock starts at the first call, not at parsing, so the wait counts from the moment the step
// reaches the front.
auto Sleep(std::string_view argument) {
    const auto seconds = Text::ParseNumber(Text::Trim(argument));
    if (!seconds || *seconds < 0) throw Error("wait needs a number of seconds");
    return [seconds = *seconds, start = std::optional<double>()]() mutable {
        if (!start) start = Time::Realtime();
        return Time::Realtime() - *start >= seconds;
    };
}

// What follows the second blank is sent as it stands, inner blanks included, and may be empty.
auto Message(std::string_view arguments) {
    const std::string object = TakeWord(arguments);
    const std::string method = TakeWord(arguments);
    if (object.empty() || method.empty()) throw Error("message needs an object and a method");
    return Once([object, method, text = std::string(arguments)] { Host::SendMessage(object, method, text); });
}

// Answers false until the widget is drawn and on screen, so a click waits for its target, without
// a time limit.
auto Click(std::string_view name) {
    return [name = std::string(Text::Trim(name))] {
        const auto widget = ui::Root::Instance()->FindDrawn(name);
        if (!widget || !widget->IsOnScreen()) return false;
        Input::Click(widget->LocalToScreen(widget->Size() / 2.f));
        return true;
    };
}

auto Screenshot(std::string_view path) {
    return Once(
        [path = std::string(Text::Trim(path))] { Files::Replace(path, Display::Capture()->EncodePng()); });
}

// A phone takes the focus away before it pauses an app, and gives it back after resuming it.
void Pause() {
    Application::SetFocused(false);
    Application::SetPaused(true);
}

void Resume() {
    Application::SetPaused(false);
    Application::SetFocused(true);
}

}  // namespace

InputPlayer::InputPlayer(const std::string& path) {
    int number = 0;
    for (std::string line : Text::Split(Text::Decode(Files::Read(path)), '\n')) {
        // Counted before blank lines are dropped, so an error names the line as an editor numbers
        // it.
        ++number;
        if (line.ends_with('\r')) line.pop_back();
        try {
            if (!Text::Trim(line).empty()) mSteps.push_back(Parse(line));
        } catch (const Error& error) {
            throw Error("{}:{}: {}", path, number, error.what());
        }
    }
    mLogListener = [this](const std::string& message, LogKind) { NoteLogged(message); };
    mFrameListener = [this] { PlayFrame(); };
    LogStream::Subscribe(mLogListener);
    FrameLoop::Subscribe(FrameLoop::Phase::Input, mFrameListener);
}

// Both listeners capture `this`, so they must go before the members that they use.
InputPlayer::~InputPlayer() {
    LogStream::Unsubscribe(mLogListener);
    FrameLoop::Unsubscribe(FrameLoop::Phase::Input, mFrameListener);
}

InputPlayer::Step InputPlayer::Parse(std::string_view line) {
    std::string_view rest = line.substr(line.find_first_not_of(" \t"));
    const std::string verb = TakeWord(rest);
    // Lets `pause now` fall through to the error rather than run with its extra word ignored.
    const bool bare = Text::Trim(rest).empty();

    if (verb == "click" && !bare) return Click(rest);
    if (verb == "key" && Text::Trim(rest) == "escape") return Once([] { Input::Press(Input::Key::Escape); });
    if (verb == "screenshot" && !bare) return Screenshot(rest);
    if (verb == "await" && !bare) return Await(std::string(rest));
    if (verb == "wait") return Sleep(rest);
    if (verb == "message") return Message(rest);
    if (verb == "pause" && bare) return Once(Pause);
    if (verb == "resume" && bare) return Once(Resume);
    if (verb == "quit" && bare) return Once(Application::Quit);
    throw Error("unknown input line \"{}\"", line);
}

// The entry is made while parsing, so a text logged before its step's turn still counts. Awaiting
// the same text twice shares one entry, and the second passes at once.
InputPlayer::Step InputPlayer::Await(const std::string& text) {
    mAwaited.emplace(text, false);
    return [this, text] {
        const std::lock_guard lock(mAwaitedMutex);
        return mAwaited[text];
    };
}

void InputPlayer::NoteLogged(const std::string& message) {
    const std::lock_guard lock(mAwaitedMutex);
    for (auto& [text, seen] : mAwaited) seen = seen || Text::Contains(message, text);
}

void InputPlayer::PlayFrame() {
    if (mSteps.empty()) return;
    // A line that fails is logged and left behind.
    bool done = true;
    Guarded([&] { done = mSteps.front()(); });
    if (done) mSteps.pop_front();
}

}  // namespace felt
