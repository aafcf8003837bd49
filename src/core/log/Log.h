#pragma once

#include <fmt/core.h>

#include <atomic>
#include <string>

#include "base/LogStream.h"

// The framework's way into the log stream. Everything but errors obeys the switch. Any thread.
namespace felt::Log {

inline std::atomic<bool> isLog = true;

inline void Error(const std::string& text) {
    LogStream::Error(text);
}

inline void Warning(const std::string& text) {
    if (isLog) LogStream::Warning(text);
}

inline void Debug(const std::string& text) {
    if (isLog) LogStream::Message(text);
}

template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    if (isLog) LogStream::Message(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
    if (isLog) LogStream::Warning(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace felt::Log
