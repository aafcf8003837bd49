#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace felt::test {

// A web server on 127.0.0.1 that can answer with bodies far larger than a test would hold: such a body is
// made piece by piece as it is sent, and stops when the client goes. Any thread.
class LargeReplies {
public:
    // `start`, then `repeated` over and over, `length` bytes in all, which a Content-Length announces unless
    // the body is to run on until the connection closes, or comes in chunks. A trickle sends one byte at a
    // time, each `pauseMilliseconds` after the last.
    struct Body {
        enum class Framing { Announced, UntilClosed, Chunked };

        std::string start;
        std::string repeated;
        uint64_t length = 0;
        Framing framing = Framing::Announced;
        int pauseMilliseconds = 0;
    };

    // Gets the target of each request (path and query); a plain text is sent as it is.
    using Answer = std::function<std::variant<std::string, Body>(const std::string& target)>;

    explicit LargeReplies(Answer answer);
    LargeReplies(const LargeReplies&) = delete;
    LargeReplies& operator=(const LargeReplies&) = delete;
    ~LargeReplies();

    // "http://127.0.0.1:PORT", without a slash at the end.
    const std::string& Url() const { return mUrl; }

    // The body bytes of large answers that went out, all requests together.
    uint64_t LargeBytesSent() const { return mLargeBytesSent; }

private:
    void Listen();
    void Serve(int connection);

    const Answer mAnswer;
    int mListener = -1;
    std::string mUrl;
    std::atomic<bool> mStopping = false;
    std::atomic<uint64_t> mLargeBytesSent = 0;
    std::vector<std::thread> mConnections;
    std::thread mThread;
};

}  // namespace felt::test
