#pragma once

#include <exception>
#include <string>

#include "base/Delegate.h"

namespace felt {

enum class LogKind { Message, Warning, Error, Exception };

// Where every log message goes: to standard output, a line each, and to the listeners.
// Safe from any thread. Framework code mostly writes through `Log`, which adds a switch.
namespace LogStream {

// Runs on the thread that logs, one message at a time. What a listener logs reaches no listener.
using Listener = Delegate<void(const std::string& text, LogKind kind)>;

void Write(LogKind kind, const std::string& text);

inline void Message(const std::string& text) {
    Write(LogKind::Message, text);
}

inline void Warning(const std::string& text) {
    Write(LogKind::Warning, text);
}

inline void Error(const std::string& text) {
    Write(LogKind::Error, text);
}

inline void Exception(const std::exception& error) {
    Write(LogKind::Exception, error.what());
}

// Drops the messages of lesser kinds from now on.
void SetFilter(LogKind least);

void Subscribe(Listener listener);
void Unsubscribe(const Listener& listener);

}  // namespace LogStream

// Runs `function`, logs its failure and tells whether there was none. It catches std::exception only,
// because a Lua error on its way out through C++ frames must pass.
template <class F>
bool Guarded(F&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        LogStream::Exception(error);
        return false;
    }
}

}  // namespace felt
