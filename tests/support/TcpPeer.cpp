/*
 * Plays a server on real loopback sockets, one blocking step at a time. The constructor sets up a
 * listener on a port that the system picks, Accept takes a connection from it, and the reading and
 * writing calls then work on that connection. The listener stays open between connections, so a
 * client can come back to the same port. Accept and Read wait in AwaitReadable first, which turns
 * a minute of silence into an exception.
 */
#include "support/TcpPeer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <thread>
#include <utility>

#include "base/Bytes.h"
#include "base/Text.h"

namespace felt::test {
namespace {

constexpr int kPatienceMilliseconds = 60'000;

void AwaitReadable(int descriptor) {
    pollfd wanted{.fd = descriptor, .events = POLLIN};
    if (poll(&wanted, 1, kPatienceMilliseconds) != 1) throw Error("the client stays silent");
}

void CloseDescriptor(int& descriptor) {
    // The member is -1 before the descriptor is closed, so closing twice does nothing and cannot
    // hit a number that the system has given out again.
    if (descriptor >= 0) close(std::exchange(descriptor, -1));
}

}  // namespace

TcpPeer::TcpPeer(Mode mode) : mListener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    // The port is still 0 here, so bind picks a free one; getsockname writes it back into
    // `address`, which the connect below uses too.
    if (bind(mListener, generic, size) != 0 || getsockname(mListener, generic, &size) != 0) {
        throw Error("no port is free");
    }
    mPort = ntohs(address.sin_port);

    // Refusing takes neither branch: the socket holds its port but does not listen, so the system
    // turns connects away.
    if (mode == Mode::Listening) listen(mListener, SOMAXCONN);
    if (mode == Mode::Unanswering) {
        // The system ignores connects while the queue, which now holds one, is full.
        listen(mListener, 0);
        mQueueFiller = socket(AF_INET, SOCK_STREAM, 0);
        if (connect(mQueueFiller, generic, size) != 0) throw Error("cannot fill the queue");
        // The listener turns readable once the filler is queued, so the queue is full before a
        // client can try.
        AwaitReadable(mListener);
    }
}

TcpPeer::~TcpPeer() {
    for (int* descriptor : {&mConnection, &mQueueFiller, &mListener}) CloseDescriptor(*descriptor);
}

void TcpPeer::Accept() {
    Close();
    AwaitReadable(mListener);
    mConnection = accept(mListener, nullptr, nullptr);
    const int on = 1;
    // Without this the system may gather small writes, and Trickle's bytes would arrive together.
    setsockopt(mConnection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
}

std::string TcpPeer::Read(size_t count) {
    std::string bytes;
    while (bytes.size() < count) {
        char block[16384];
        AwaitReadable(mConnection);
        // Asks for no more than is still due, so later bytes wait for the next Read.
        const ssize_t got = recv(mConnection, block, std::min(sizeof(block), count - bytes.size()), 0);
        if (got <= 0) break;
        bytes.append(block, got);
    }
    return bytes;
}

void TcpPeer::Write(std::string_view bytes) {
    // Without the flag, writing to a client that has gone would raise SIGPIPE and end the test
    // process.
    send(mConnection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void TcpPeer::Trickle(std::string_view bytes) {
    for (const char& byte : bytes) {
        Write({&byte, 1});
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

ssize_t TcpPeer::Offer(std::string_view bytes) {
    char ignored[4096];
    while (recv(mConnection, ignored, sizeof ignored, MSG_DONTWAIT) > 0) {
    }
    const ssize_t written = send(mConnection, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (written >= 0) return written;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    pollfd room{.fd = mConnection, .events = POLLOUT};
    poll(&room, 1, 50);
    return 0;
}

void TcpPeer::Close() {
    CloseDescriptor(mConnection);
}

void TcpPeer::Reset() {
    // Lingering for zero seconds makes close send a reset instead of an orderly end.
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    setsockopt(mConnection, SOL_SOCKET, SO_LINGER, &atOnce, sizeof(atOnce));
    Close();
}

size_t CountThreadsAndDescriptors() {
    using Entries = std::filesystem::directory_iterator;
    // Listing the descriptors opens one itself. Both calls of a before-and-after comparison
    // include it, so it cancels out.
    const size_t threads = std::distance(Entries("/proc/self/task"), {});
    return threads + std::distance(Entries("/proc/self/fd"), {});
}

std::string Hex(std::string_view digits) {
    return Bytes::FromHex(Text::ReplaceAll(digits, " ", ""));
}

}  // namespace felt::test
