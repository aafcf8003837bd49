/*
 * Runs a small HTTP server for tests on plain sockets. One thread accepts connections and gives
 * each a thread of its own, which reads one request, asks the answer function what to send, sends
 * it and closes. Large bodies are computed from their offset as they go out, so a connection holds
 * about one piece at a time. A shared stop flag ends the accept loop and unfinished large bodies,
 * and the destructor joins the threads before it closes the listening socket.
 */
#include "support/LargeReplies.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <sstream>

#include "base/Error.h"
#include "base/Text.h"

namespace felt::test {
namespace {

constexpr int kPollMilliseconds = 50;
constexpr int kMostConnections = 500;
constexpr size_t kMostHeaderBytes = 64 << 10;
constexpr size_t kPieceBytes = 64 << 10;
constexpr timeval kPatience{10, 0};  // for a client that neither reads nor goes

// send may take only part of the bytes, so this loops until none are left. MSG_NOSIGNAL turns a
// write to a departed client into a failed call; without it SIGPIPE would end the test process.
bool SendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

// `framing` is empty or whole header lines, each with its CRLF, because the next header follows it
// directly.
std::string Head(std::string_view framing) {
    return fmt::format("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n{}Connection: close\r\n\r\n", framing);
}

std::string Head(const LargeReplies::Body& body) {
    using enum LargeReplies::Body::Framing;
    switch (body.framing) {
        case Announced:
            return Head(fmt::format("Content-Length: {}\r\n", body.length));
        case Chunked:
            return Head("Transfer-Encoding: chunked\r\n");
        default:
            // With no length given, the client takes the closing of the connection as the end of
            // the body.
            return Head("");
    }
}

// The request line's target, or empty when the client sent no whole head.
std::string ReadTarget(int connection) {
    std::string head;
    char buffer[4096];
    while (!Text::Contains(head, "\r\n\r\n") && head.size() < kMostHeaderBytes) {
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return {};
        head.append(buffer, static_cast<size_t>(got));
    }
    std::istringstream line(head.substr(0, head.find("\r\n")));
    std::string method;
    std::string target;
    line >> method >> target;
    return target;
}

// The bytes of a large body from `offset` on, at most one piece of them.
std::string Piece(const LargeReplies::Body& body, uint64_t offset) {
    const size_t most = body.pauseMilliseconds > 0 ? 1 : kPieceBytes;
    const auto count = static_cast<size_t>(std::min<uint64_t>(most, body.length - offset));
    std::string piece;
    piece.reserve(count);
    // With start "ab", repeated "xyz" and length 7 the body is "abxyzxy", and offset 4 yields
    // "zxy". `repeated` must not be empty once the length goes beyond `start`.
    for (uint64_t at = offset; piece.size() < count; ++at) {
        piece += at < body.start.size() ? body.start[at]
                                        : body.repeated[(at - body.start.size()) % body.repeated.size()];
    }
    return piece;
}

}  // namespace

LargeReplies::LargeReplies(Answer answer) : mAnswer(std::move(answer)) {
    mListener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The port is still 0 here, so the system picks a free one, and getsockname writes it into
    // `address`.
    if (mListener < 0 || bind(mListener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(mListener, 64) != 0 || getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &size)) {
        throw Error("cannot listen on 127.0.0.1");
    }
    mUrl = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    mThread = std::thread([this] { Listen(); });
}

LargeReplies::~LargeReplies() {
    mStopping = true;
    // Only the accepting thread adds to mConnections, so it is joined first; the list can then be
    // walked without a lock.
    mThread.join();
    for (std::thread& connection : mConnections) connection.join();
    close(mListener);
}

void LargeReplies::Listen() {
    // Threads stay in the list after they finish, so the limit counts the connections accepted so
    // far, not the open ones.
    while (!mStopping && mConnections.size() < kMostConnections) {
        pollfd waiting{mListener, POLLIN, 0};
        if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
        const int connection = accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience);
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
        mConnections.emplace_back([this, connection] {
            Serve(connection);
            close(connection);
        });
    }
}

void LargeReplies::Serve(int connection) {
    const std::string target = ReadTarget(connection);
    if (target.empty()) return;
    // This runs on the connection's own thread, so answers to several clients may be made at the
    // same time.
    const auto answer = mAnswer(target);
    if (const auto* text = std::get_if<std::string>(&answer)) {
        SendAll(connection, Head(fmt::format("Content-Length: {}\r\n", text->size())) + *text);
        return;
    }
    const Body& body = std::get<Body>(answer);
    if (!SendAll(connection, Head(body))) return;

    const bool chunked = body.framing == Body::Framing::Chunked;
    for (uint64_t sent = 0; sent < body.length && !mStopping;) {
        if (body.pauseMilliseconds > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(body.pauseMilliseconds));
        const std::string piece = Piece(body, sent);
        // A chunk is its size in hexadecimal, then its bytes: a full piece of 65536 starts with
        // "10000".
        if (!SendAll(connection, chunked ? fmt::format("{:x}\r\n{}\r\n", piece.size(), piece) : piece))
            return;
        mLargeBytesSent += piece.size();
        sent += piece.size();
    }
    if (chunked) SendAll(connection, "0\r\n\r\n");
}

}  // namespace felt::test
