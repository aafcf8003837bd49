#include "server/WebServer.h"

#include <httplib.h>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/web/WebForm.h"

namespace felt::server {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kThreads = 24;  // each open connection takes one
constexpr size_t kRequestsKept = 4096;
constexpr size_t kMaxUploadBytes = 64 << 20;
constexpr time_t kKeepAliveSeconds = 1;  // stopping waits this long for an idle client

std::unique_ptr<httplib::Server> MakeHttp(const WebServer::Options& options) {
    auto http = options.certificateFile.empty()
                    ? std::make_unique<httplib::Server>()
                    : std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(),
                                                           options.privateKeyFile.c_str());
    http->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http->set_keep_alive_timeout(kKeepAliveSeconds).set_payload_max_length(kMaxUploadBytes);
    http->set_tcp_nodelay(true);
    // The library's default would let two servers share one port.
    http->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    return http;
}

Request ReadHead(const httplib::Request& in) {
    Request request{.method = in.method, .target = in.target, .path = in.path, .clientPort = in.remote_port};
    for (const auto& [name, value] : in.headers) request.headers[Text::ToLower(name)] = value;
    if (const size_t mark = in.target.find('?'); mark != std::string::npos) {
        request.query = ParseQuery(in.target.substr(mark + 1));
    }
    return request;
}

bool ReadBody(const httplib::ContentReader& read, Request& request) {
    const std::string type = request.Header("content-type");
    if (type.starts_with("multipart/form-data")) {
        return read(
            [&](const httplib::MultipartFormData& part) {
                request.form.push_back({part.name, {}, part.filename});
                return true;
            },
            [&](const char* bytes, size_t count) {
                request.form.back().value.append(bytes, count);
                return true;
            });
    }
    const bool whole = read([&](const char* bytes, size_t count) {
        request.body.append(bytes, count);
        return true;
    });
    if (type.starts_with(engine::WebForm::kUrlEncoded)) request.form = ParseQuery(request.body);
    return whole;
}

Response NotFound(const Request&) {
    return {"not found", 404};
}

Response Answer(const Handler& handler, const Request& request) {
    try {
        return handler(request);
    } catch (const std::exception& error) {
        return {error.what(), 500};
    }
}

}  // namespace

Fault Status(int status) {
    return [status](Response& response) { response = {"refused", status}; };
}

Fault Body(std::string body) {
    return [body = std::move(body)](Response& response) { response = {body}; };
}

Fault Deliver(Response::Delivery delivery) {
    return [delivery](Response& response) { response.delivery = delivery; };
}

WebServer::WebServer(const Options& options) : mHttp(MakeHttp(options)), mPort(options.port) {
    InstallHandlers();
    if (mPort == 0) {
        mPort = mHttp->bind_to_any_port(kHost);
    } else if (!mHttp->bind_to_port(kHost, mPort)) {
        mPort = -1;
    }
    if (mPort < 0) throw Error("cannot listen on {}:{}", kHost, options.port);
    mUrl = fmt::format("{}://{}:{}", options.certificateFile.empty() ? "http" : "https", kHost, mPort);
    mThread = std::thread([this] { mHttp->listen_after_bind(); });
    // The library ignores a stop that comes before it runs.
    while (!mHttp->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    {
        const std::lock_guard lock(mMutex);
        mStopping = true;
    }
    Behave();
    mHttp->stop();
    mThread.join();
}

void WebServer::Route(std::function<bool(const Request&)> matches, Handler handler) {
    const std::lock_guard lock(mMutex);
    mRoutes.push_back({std::move(matches), std::move(handler)});
}

void WebServer::Route(std::string pathPrefix, Handler handler) {
    Route(
        [prefix = std::move(pathPrefix)](const Request& request) { return request.path.starts_with(prefix); },
        std::move(handler));
}

void WebServer::ServeFolder(const std::string& pathPrefix, std::string folder) {
    Route(pathPrefix, [skip = pathPrefix.size(), folder = std::move(folder)](const Request& request) {
        std::string path = folder;
        for (const std::string& name : Text::Split(request.path.substr(skip), '/')) {
            if (name.empty()) continue;
            if (!Files::IsPlainName(name)) return NotFound(request);
            path = Files::PathInside(path, name);
        }
        if (!Files::IsFile(path)) return NotFound(request);
        return Response{Files::Read(path), 200, "application/octet-stream"};
    });
}

void WebServer::Misbehave(std::string part, Fault fault, int times) {
    const std::lock_guard lock(mMutex);
    mFaults.push_back({std::move(part), std::move(fault), times});
}

void WebServer::Behave() {
    const std::lock_guard lock(mMutex);
    mFaults.clear();
    ++mReleases;
    mReleased.notify_all();
}

std::vector<Request> WebServer::Requests(std::string_view part) const {
    const std::lock_guard lock(mMutex);
    std::vector<Request> requests;
    for (const Request& request : mRequests) {
        if (Text::Contains(request.target, part)) requests.push_back(request);
    }
    return requests;
}

void WebServer::InstallHandlers() {
    mHttp->Get(".*",
               [this](const httplib::Request& in, httplib::Response& out) { Serve(ReadHead(in), out); });
    const auto withBody = [this](const httplib::Request& in, httplib::Response& out,
                                 const httplib::ContentReader& read) {
        Request request = ReadHead(in);
        if (ReadBody(read, request)) Serve(request, out);
    };
    mHttp->Post(".*", withBody).Put(".*", withBody).Delete(".*", withBody);
}

void WebServer::Serve(const Request& request, httplib::Response& out) {
    std::unique_lock lock(mMutex);
    if (mRequests.size() == kRequestsKept) mRequests.pop_front();
    mRequests.push_back(request);
    const Handler handler = FindHandler(request);
    const Fault fault = TakeFault(request);
    const int releasesSeen = mReleases;
    lock.unlock();

    Response response = Answer(handler, request);
    if (fault) fault(response);
    out.status = response.status;
    for (const auto& [name, value] : response.headers) out.set_header(name, value);

    using Delivery = Response::Delivery;
    if (response.delivery == Delivery::Silent) AwaitRelease(releasesSeen);
    if (response.delivery == Delivery::Silent || response.delivery == Delivery::Whole) {
        return out.set_content(response.body, response.contentType);
    }
    out.set_content_provider(response.body.size(), response.contentType,
                             [this, response, releasesSeen](size_t, size_t, httplib::DataSink& sink) {
                                 const size_t half = response.body.size() / 2;
                                 sink.write(response.body.data(), half);
                                 if (response.delivery == Delivery::CutShort) return false;
                                 AwaitRelease(releasesSeen);
                                 return sink.write(response.body.data() + half, response.body.size() - half);
                             });
}

Handler WebServer::FindHandler(const Request& request) const {
    for (auto route = mRoutes.rbegin(); route != mRoutes.rend(); ++route) {
        if (route->matches(request)) return route->handler;
    }
    return NotFound;
}

Fault WebServer::TakeFault(const Request& request) {
    for (FaultEntry& entry : mFaults) {
        if (entry.times == 0 || !Text::Contains(request.target, entry.part)) continue;
        if (entry.times > 0) --entry.times;
        return entry.fault;
    }
    return nullptr;
}

void WebServer::AwaitRelease(int releasesSeen) {
    std::unique_lock lock(mMutex);
    mReleased.wait(lock, [&] { return mStopping || mReleases != releasesSeen; });
}

}  // namespace felt::server
