/*
 * Wraps a single request and its response. Send reads a local file on the spot, or passes the
 * request to Http::Start, whose callback posts the response through FrameLoop to Finish. Finish
 * stores it and sets mDone, which Progress and SendAndWait look at. mControl ties the request to
 * its transfer, so that the destructor and Dispose can cancel it.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/frame/FrameLoop.h"
#include "engine/web/Url.h"

namespace felt::engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

bool IsLocal(const std::string& url) {
    // A plain path is local too. Other schemes go to the transport, which takes just http and
    // https.
    return url.starts_with(kFileScheme) || !Text::Contains(url, "://");
}

// Keeps to the limit and the sink as a transfer does, counting what it reads: a file of the kernel's may
// state no size, or run on without end.
Http::Response ReadLocal(const Http::Request& request) {
    std::string path = request.url;
    if (path.starts_with(kFileScheme)) {
        // Most callers put the scheme before a raw path, in which a "%" is just a character.
        path.erase(0, kFileScheme.size());
        // The raw name wins: "a%20b" is tried as it stands, and as "a b" when there is no such
        // file.
        if (!Files::IsFile(path)) path = Url::Unescape(path);
    }
    Http::Response response;
    try {
        Files::Read(path, std::min(request.maxBodyBytes, Http::kMaxBodyBytes), [&](std::string_view piece) {
            if (request.sink) {
                request.sink(piece);
            } else {
                response.body.append(piece);
            }
        });
    } catch (const Files::TooLarge&) {
        return {.error = Http::RefuseBody(request.url, std::min(request.maxBodyBytes, Http::kMaxBodyBytes))};
    } catch (const std::exception& error) {
        return {.error = error.what()};
    }
    // The status stays 0 even on success, so a failure shows in the error alone.
    return response;
}

}  // namespace

WebRequest::~WebRequest() {
    if (mControl) mControl->cancelled = true;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Http::Request{.url = std::move(url)});
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    WebForm::Encoded encoded = form.Encode();
    return Post(std::move(url), std::move(encoded.body), std::move(encoded.contentType));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    return std::make_shared<WebRequest>(
        Http::Request{std::move(url), {{"Content-Type", std::move(contentType)}}, "POST", std::move(body)});
}

std::shared_ptr<WebRequest> WebRequest::Load(std::string url) {
    auto request = Get(std::move(url));
    request->Send();
    return request;
}

void WebRequest::SetHeader(const std::string& name, std::string value) {
    // Names compare without case, so "content-type" replaces the "Content-Type" that Post has set.
    std::erase_if(mRequest.headers,
                  [&name](const auto& header) { return Text::ToLower(header.first) == Text::ToLower(name); });
    mRequest.headers.emplace_back(name, std::move(value));
}

void WebRequest::Send() {
    // The request is moved away below, so a second Send would have nothing left to send.
    if (mControl || mDone) return;
    if (IsLocal(mUrl)) {
        return Finish(mRequest.method == "GET" ? ReadLocal(mRequest)
                                               : Http::Response{.error = "Not a web address: " + mUrl});
    }
    // The callback may run on the transport's thread. The weak pointer lets the request die
    // meanwhile, and the shared one spares copying the body.
    mControl = Http::Start(std::move(mRequest), [weak = Weak(this)](Http::Response response) {
        FrameLoop::Post([weak, shared = std::make_shared<Http::Response>(std::move(response))] {
            if (const auto self = weak.lock(); Exists(self)) self->Finish(std::move(*shared));
        });
    });
}

Routine WebRequest::SendAndWait() {
    Send();
    // At least one frame passes, even for a local file that is done already.
    do {
        co_await NextFrame();
    } while (!mDone);
}

float WebRequest::Progress() const {
    if (mDone) return 1;
    return mControl ? mControl->progress.load() : 0;
}

std::string WebRequest::ResponseHeader(const std::string& name) const {
    for (const auto& [key, value] : mResponse.headers) {
        if (key == Text::ToLower(name)) return value;
    }
    return {};
}

std::string WebRequest::Text() const {
    // A name before "::" is never taken for a function, so Text is the namespace here and not this
    // method.
    return Text::Decode(mResponse.body);
}

void WebRequest::Dispose() {
    if (mControl) mControl->cancelled = true;
    // Sets mDone as well, so a later Send does nothing.
    if (!mDone) Finish({.error = "Request aborted"});
    // Gives the memory back, which clear() need not do.
    std::string().swap(mResponse.body);
    MarkDead();
}

void WebRequest::Finish(Http::Response response) {
    mResponse = std::move(response);
    mDone = true;
}

}  // namespace felt::engine
