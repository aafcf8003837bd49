#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace felt::test {

// The server's end of a loopback connection, played by the test itself on a free port. Its calls block, and
// throw when a long while passes in vain.
class TcpPeer {
public:
    enum class Mode {
        Listening,
        Refusing,
        Unanswering,  // a connect neither succeeds nor fails
    };

    explicit TcpPeer(Mode mode = Mode::Listening);
    TcpPeer(const TcpPeer&) = delete;
    TcpPeer& operator=(const TcpPeer&) = delete;
    ~TcpPeer();

    int32_t Port() const { return mPort; }

    // Takes the next connection in place of the current one.
    void Accept();

    // Fewer bytes only when the client closes first.
    std::string Read(size_t count);
    std::string ReadToEnd() { return Read(SIZE_MAX); }

    void Write(std::string_view bytes);

    // Pauses after each byte, so that the client reads them singly.
    void Trickle(std::string_view bytes);

    // Sends what the system takes of `bytes` now, or within a moment, and throws away what the client has
    // sent. Answers how many went, or -1 once the client has gone.
    ssize_t Offer(std::string_view bytes);

    void Close();

    // Closes as a crashed server does.
    void Reset();

private:
    int mListener = -1;
    int mQueueFiller = -1;
    int mConnection = -1;
    int32_t mPort = 0;
};

// The process's threads and open descriptors together.
size_t CountThreadsAndDescriptors();

// Bytes from digits that blanks may separate.
std::string Hex(std::string_view digits);

}  // namespace felt::test
