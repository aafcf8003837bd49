#include "base/LogStream.h"

#include <cstdio>
#include <mutex>

#include "base/ScopeExit.h"
#include "base/StableList.h"

namespace felt::LogStream {
namespace {

struct Stream {
    std::recursive_mutex mutex;
    StableList<Listener> listeners;
    LogKind least = LogKind::Message;
    bool delivering = false;
};

// Never destroyed, so that static destructors may still log.
Stream& TheStream() {
    static Stream& stream = *new Stream;
    return stream;
}

}  // namespace

void Write(LogKind kind, const std::string& text) {
    Stream& stream = TheStream();
    const std::lock_guard lock(stream.mutex);
    if (kind < stream.least) return;

    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);

    if (stream.delivering) return;
    stream.delivering = true;
    const ScopeExit done([&] { stream.delivering = false; });
    stream.listeners.ForEach([&](const Listener& listener) { Guarded([&] { listener(text, kind); }); });
}

void SetFilter(LogKind least) {
    const std::lock_guard lock(TheStream().mutex);
    TheStream().least = least;
}

void Subscribe(Listener listener) {
    const std::lock_guard lock(TheStream().mutex);
    TheStream().listeners.Add(std::move(listener));
}

void Unsubscribe(const Listener& listener) {
    const std::lock_guard lock(TheStream().mutex);
    TheStream().listeners.Remove(listener);
}

}  // namespace felt::LogStream
