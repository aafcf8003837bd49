#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace felt::server {

// A TCP server on 127.0.0.1 that answers any number of clients from its construction to its end.
class SocketServer {
public:
    // Takes the whole frames off the front of `stream` and returns the bytes that answer them. Runs on the
    // server's thread; throwing drops the client.
    using Protocol = std::function<std::string(std::string_view& stream)>;

    // Port 0 takes a free one. Throws when the port is taken.
    SocketServer(int port, Protocol protocol);
    ~SocketServer();

    int Port() const;

private:
    class Service;

    std::unique_ptr<Service> mService;
};

}  // namespace felt::server
