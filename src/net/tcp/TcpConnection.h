#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace felt {

// A TCP client with a thread of its own, under both game sockets. It holds one connection at a time.
// Main thread only, except where noted. Time-outs follow Time::Realtime.
class TcpConnection {
public:
    struct Options {
        std::string host;
        int32_t port = 0;
        bool ipv4Only = false;
        std::optional<double> connectTimeout;  // seconds, the name look-up included
        double sendTimeout = 0;                // seconds for each frame
    };

    enum class State { Closed, Connecting, Connected };

    enum class Failure {
        NoAddress,  // the host's name stands for none
        GaveUp,     // the attempt could not start, or timed out
        Refused,    // the attempt ended with an error at every address
        Broken,     // reading or writing failed or timed out, or a listener threw
    };

    static constexpr const char* kNoAddressText = "host invalid";
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    // Called on the connection's thread, and never after Close has returned; throwing fails the connection.
    // Close waits for these calls, so they must not queue events, whose lock the main thread holds while it
    // delivers them: they use `Post`.
    class Listener {
    public:
        virtual void OnAddress(const std::string& /*address*/, bool /*isIpv6*/) {}
        virtual void OnConnected() = 0;
        // Takes the whole frames off the front of `stream`; the rest comes again with the next read. False
        // holds the reading back until ResumeReading, which offers the rest again first.
        virtual bool OnData(std::string_view& stream) = 0;
        // The peer sends no more. The connection stays open for writing.
        virtual void OnEndOfStream() = 0;
        // A few times a second while connected. Returns the seconds after which it needs the next call.
        virtual double OnTick() { return kNever; }
        // The last call: the connection is closed.
        virtual void OnFailure(Failure failure, const std::string& text) = 0;

    protected:
        ~Listener() = default;
    };

    explicit TcpConnection(Listener& listener) : mListener(listener) {}
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;
    ~TcpConnection() { Close(); }

    // Closes the earlier connection and connects in the background.
    void Open(Options options);

    // Ends the thread without waiting for the peer. What the system has no room for by then is not sent.
    void Close();

    // Waits until every frame is with the system, the connection fails or the app quits. Returns at once
    // unless connected.
    void Flush();

    // These three are for the listener's calls too.
    State GetState() const;

    // Frames leave whole and in order, as soon as there is a connection. Dropped when it is closed.
    void Write(std::string frame);

    // Runs `action` on the main thread in the next frame, unless Close or Open comes first.
    void Post(std::function<void()> action);

    // Goes on reading after OnData held it back; otherwise nothing.
    void ResumeReading();

private:
    class Link;

    Listener& mListener;
    std::shared_ptr<Link> mLink;
};

}  // namespace felt
