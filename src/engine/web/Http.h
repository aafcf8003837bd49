#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// HTTP and HTTPS, on one thread of their own that shares connections among all transfers. Certificates are
// always validated. Time-outs run on Time::Realtime, and every transfer fails at once when the app quits.
// Any thread; code on the main thread mostly wants WebRequest instead.
namespace felt::engine::Http {

// A transfer that moves no byte for this long fails, whatever its own time-out.
constexpr double kStallSeconds = 30;

// The most of a body that any transfer takes: the last line of defence, for a body whose kind names no
// smaller limit.
constexpr uint64_t kMaxBodyBytes = uint64_t{1} << 30;

using Headers = std::vector<std::pair<std::string, std::string>>;

// Takes a body piece by piece as it arrives, on the transport's thread. It may throw to stop the transfer,
// which then fails with the exception's text.
using BodySink = std::function<void(std::string_view piece)>;

struct Request {
    std::string url;
    Headers headers;
    std::string method = "GET";
    std::string body;
    double timeout = 0;  // seconds for the whole transfer; none when not above 0
    // A body that passes this fails the transfer the moment it does, and the log says why.
    uint64_t maxBodyBytes = kMaxBodyBytes;
    BodySink sink;  // when set, the response's body stays empty
};

struct Response {
    int status = 0;     // 0 unless a whole answer came
    std::string error;  // empty on success; that of a time-out contains "timeout"
    Headers headers;    // names in lower case
    std::string body;   // also that of an error status
};

// What the starter of a transfer shares with it.
struct Control {
    std::atomic<float> progress = 0;  // of the download, from 0 to 1
    std::atomic<bool> cancelled = false;
};

// Logs that the body from `url` passed `limit` bytes, and gives the error that the request then fails with.
std::string RefuseBody(std::string_view url, uint64_t limit);

// `done` runs exactly once, on any thread, and must neither block nor throw. It may be null.
std::shared_ptr<Control> Start(Request request, std::function<void(Response)> done);

// Blocks until the transfer ends.
Response Fetch(Request request);

}  // namespace felt::engine::Http
