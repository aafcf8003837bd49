#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/Message.h"

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

namespace felt::server {

// Runs on one of the server's threads, several at once. An exception becomes status 500.
using Handler = std::function<Response(const Request&)>;

// Spoils a response that was ready to go.
using Fault = std::function<void(Response&)>;

Fault Status(int status);
Fault Body(std::string body);
Fault Deliver(Response::Delivery delivery);

// An HTTP server on 127.0.0.1 that listens from its construction to its end. It remembers the requests that
// it got and misbehaves on demand. Any thread.
class WebServer {
public:
    struct Options {
        int port = 0;  // 0 takes a free one
        // With these it speaks HTTPS.
        std::string certificateFile;
        std::string privateKeyFile;
    };

    // Throws when the port is taken.
    WebServer() : WebServer(Options{}) {}
    explicit WebServer(const Options& options);
    ~WebServer();

    int Port() const { return mPort; }

    // "http://127.0.0.1:PORT", without a slash at the end.
    const std::string& Url() const { return mUrl; }

    // Of the routes that match a request the newest answers; without one the status is 404.
    void Route(std::function<bool(const Request&)> matches, Handler handler);
    void Route(std::string pathPrefix, Handler handler);

    // Serves the files in and below `folder` under a prefix such as "/storage/".
    void ServeFolder(const std::string& pathPrefix, std::string folder);

    // Spoils the answers to the next `times` requests whose target contains `part`; -1 is for all.
    void Misbehave(std::string part, Fault fault, int times = -1);

    // Forgets every fault and releases the answers that are being held back.
    void Behave();

    // The latest thousands of requests whose target contains `part`, oldest first, answered yet or not.
    std::vector<Request> Requests(std::string_view part = {}) const;

private:
    struct RouteEntry {
        std::function<bool(const Request&)> matches;
        Handler handler;
    };

    struct FaultEntry {
        std::string part;
        Fault fault;
        int times;
    };

    void InstallHandlers();
    void Serve(const Request& request, httplib::Response& out);
    Handler FindHandler(const Request& request) const;
    Fault TakeFault(const Request& request);
    void AwaitRelease(int releasesSeen);

    std::unique_ptr<httplib::Server> mHttp;
    int mPort = 0;
    std::string mUrl;
    std::thread mThread;

    mutable std::mutex mMutex;
    std::condition_variable mReleased;
    int mReleases = 0;
    std::vector<RouteEntry> mRoutes;
    std::vector<FaultEntry> mFaults;
    std::deque<Request> mRequests;
    bool mStopping = false;
};

}  // namespace felt::server
