#include "server/SocketServer.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <thread>

#include "base/Error.h"
#include "base/LogStream.h"

namespace felt::server {
namespace {

using asio::ip::tcp;

// Lives for as long as a read or a write of its own is waiting.
class Client : public std::enable_shared_from_this<Client> {
public:
    Client(tcp::socket socket, SocketServer::Protocol protocol)
        : mSocket(std::move(socket)), mProtocol(std::move(protocol)) {}

    void Read() {
        mSocket.async_read_some(asio::buffer(mBlock),
                                [self = shared_from_this()](asio::error_code error, size_t count) {
                                    if (!error) Guarded([&] { self->Answer(count); });
                                });
    }

private:
    void Answer(size_t count) {
        mInbox.append(mBlock.data(), count);
        std::string_view rest = mInbox;
        mAnswer = mProtocol(rest);
        mInbox.erase(0, mInbox.size() - rest.size());
        asio::async_write(mSocket, asio::buffer(mAnswer),
                          [self = shared_from_this()](asio::error_code error, size_t) {
                              if (!error) self->Read();
                          });
    }

    tcp::socket mSocket;
    const SocketServer::Protocol mProtocol;
    std::array<char, 8192> mBlock{};
    std::string mInbox;
    std::string mAnswer;
};

}  // namespace

class SocketServer::Service {
public:
    Service(uint16_t port, Protocol protocol)
        : mProtocol(std::move(protocol)),
          mAcceptor(mContext, {asio::ip::address_v4::loopback(), port}),
          mPort(mAcceptor.local_endpoint().port()) {
        Accept();
        mThread = std::jthread([this] { mContext.run(); });
    }

    ~Service() { mContext.stop(); }

    int Port() const { return mPort; }

private:
    void Accept() {
        mAcceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (!error) socket.set_option(tcp::no_delay(true), error);
            if (!error) std::make_shared<Client>(std::move(socket), mProtocol)->Read();
            Accept();
        });
    }

    const Protocol mProtocol;
    asio::io_context mContext;
    tcp::acceptor mAcceptor;
    const int mPort;
    std::jthread mThread;
};

SocketServer::SocketServer(int port, Protocol protocol) {
    try {
        mService = std::make_unique<Service>(static_cast<uint16_t>(port), std::move(protocol));
    } catch (const std::system_error& error) {
        throw Error("cannot listen on port {}: {}", port, error.code().message());
    }
}

SocketServer::~SocketServer() = default;

int SocketServer::Port() const {
    return mService->Port();
}

}  // namespace felt::server
