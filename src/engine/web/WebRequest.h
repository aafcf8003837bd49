#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "engine/frame/Routine.h"
#include "engine/web/Http.h"
#include "engine/web/WebForm.h"

namespace felt::engine {

// One load of an address, which never blocks a frame:
//
//     const auto request = WebRequest::Get(url);
//     co_await request->SendAndWait();
//     if (request->Error().empty()) Use(request->Bytes());
//
// A "file://" address or a plain path has finished when `Send` returns; any other request finishes at the
// start of a frame, never in the middle of one. Letting go of a request cancels it. Main thread only.
class WebRequest : public Object {
public:
    explicit WebRequest(Http::Request request) : mUrl(request.url), mRequest(std::move(request)) {}
    ~WebRequest() override;

    // These make a request that has not been sent.
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);

    // A GET that has been sent.
    static std::shared_ptr<WebRequest> Load(std::string url);

    // Before `Send`. A header replaces one of the same name; a time-out of 0 seconds is none.
    void SetHeader(const std::string& name, std::string value);
    void SetTimeout(double seconds) { mRequest.timeout = seconds; }
    double Timeout() const { return mRequest.timeout; }

    // Before `Send`. A body longer than this fails the request, which stops as soon as it passes the limit.
    void SetBodyLimit(uint64_t bytes) { mRequest.maxBodyBytes = bytes; }

    // Before `Send`: the body goes to `sink` as it arrives, on any thread, and `Bytes` stays empty. What the
    // sink throws fails the request with its text.
    void SetBodySink(Http::BodySink sink) { mRequest.sink = std::move(sink); }

    // Only the first call sends.
    void Send();

    // Sends, and takes at least one frame. The caller holds the request meanwhile.
    Routine SendAndWait();

    const std::string& Url() const { return mUrl; }
    bool IsDone() const { return mDone; }

    // Of the download, from 0 to 1.
    float Progress() const;

    // Empty while running and on success. An error status is an error; a time-out's contains "timeout".
    const std::string& Error() const { return mResponse.error; }

    // 0 until a server's whole answer has come.
    int Status() const { return mResponse.status; }
    std::string ResponseHeader(const std::string& name) const;

    // The body, also that of an error status. `Text` decodes it; `TakeBytes` moves it out.
    const std::string& Bytes() const { return mResponse.body; }
    std::string Text() const;
    std::string TakeBytes() { return std::exchange(mResponse.body, {}); }

    // Cancels the request, with an error if it was still running, and frees the body.
    void Dispose();

private:
    void Finish(Http::Response response);

    const std::string mUrl;
    Http::Request mRequest;
    Http::Response mResponse;
    std::shared_ptr<Http::Control> mControl;
    bool mDone = false;
};

}  // namespace felt::engine
