/*
 * Runs HTTP transfers on a single thread around one libcurl multi handle. Start checks the
 * request, wraps it in a Transfer and hands it to the Transport, whose waiting list is guarded by
 * a mutex. The thread moves it to its own active list, drives it and ends it through Finish or
 * Fail, which call `done`. A transfer that cannot be handed over fails on the caller's thread. The
 * caller shares the Control, to read the progress and to cancel.
 */
#include "engine/web/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <list>
#include <mutex>
#include <thread>

#include "base/LogStream.h"
#include "base/Text.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"
#include "engine/system/Application.h"
#include "engine/web/Url.h"

namespace felt::engine::Http {
namespace {

constexpr curl_off_t kMaxReservedBytes = 256 << 20;  // on a server's word alone
constexpr long kMaxRedirects = 10;
constexpr int kFirstErrorStatus = 400;
constexpr int kBusyPollMilliseconds = 20;
constexpr int kIdlePollMilliseconds = 60'000;
constexpr const char* kProtocols = "http,https";
constexpr const char* kAborted = "Request aborted";

// A proxy of the environment cannot reach this machine's own servers.
std::string HostsWithoutProxy() {
    const char* hosts = std::getenv("no_proxy");
    if (hosts && std::string_view(hosts) == "*") return hosts;
    return fmt::format("localhost,127.0.0.1,::1,{}", hosts ? hosts : "");
}

// One request with its curl handle. libcurl keeps `this` and pointers into the members, so a
// Transfer must not change its address once prepared; the lists pass it on by splicing, which
// moves no element.
class Transfer {
public:
    Transfer(Request request, std::function<void(Response)> done)
        : mRequest(std::move(request)), mDone(std::move(done)) {}

    const std::shared_ptr<Control> control = std::make_shared<Control>();

    CURL* Handle() const { return mHandle.get(); }

    // Runs on the transport's thread. libcurl copies the string options, so temporaries will do
    // for them, but it copies neither the post body nor the header list.
    void Prepare() {
        mHandle.reset(curl_easy_init());
        Set(CURLOPT_URL, Url::EscapeForbidden(Text::Trim(mRequest.url)).c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Set(CURLOPT_USERAGENT, fmt::format("Felt/{}", Application::Version()).c_str());
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // or giving up would wait for a silent name server
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
        Set(CURLOPT_XFERINFODATA, this);
        Set(CURLOPT_NOPROGRESS, 0L);
        PrepareMethod();
        PrepareHeaders();
    }

    // Why the transfer must end now, if it must.
    const char* ReasonToStop() const {
        // Aborting is tested before lateness. With a timeout of 5, a transfer made at 100 s is
        // late from 105 s on, its time in the waiting list included. A timeout of 0 leaves just
        // the stall limit, counted from the last change in the bytes moved.
        if (control->cancelled || Application::IsQuitting()) return kAborted;
        const double now = Time::Realtime();
        const bool late = mRequest.timeout > 0 && now - mStarted >= mRequest.timeout;
        return late || now - mLastMoved >= kStallSeconds ? "Request timeout" : nullptr;
    }

    void Fail(std::string error) {
        if (mDone) mDone({.error = std::move(error)});
    }

    void Finish(CURLcode result) {
        // A refusal comes first: curl reports it as a mere write error, which would hide the
        // reason.
        if (!mStopped.empty()) return Fail(std::move(mStopped));
        if (result == CURLE_OPERATION_TIMEDOUT) return Fail("Request timeout");
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        const long status = Status();
        Response response{static_cast<int>(status), {}, ReceivedHeaders(), std::move(mBody)};
        if (status >= kFirstErrorStatus) response.error = fmt::format("HTTP status {}", status);
        if (mDone) mDone(std::move(response));
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so `value` must already have the type
    // that the option expects, such as long for a flag and curl_off_t for a _LARGE size.
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(Handle(), option, value);
    }

    void PrepareMethod() {
        if (mRequest.method == "GET") return;
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(mRequest.body.size()));
        Set(CURLOPT_POSTFIELDS, mRequest.body.data());
        // POSTFIELDS has already made it a POST; this changes just the word in the request line.
        if (mRequest.method != "POST") Set(CURLOPT_CUSTOMREQUEST, mRequest.method.c_str());
    }

    void PrepareHeaders() {
        curl_slist* lines = curl_slist_append(nullptr, "Expect:");  // spares an upload a round trip
        for (const auto& [name, value] : mRequest.headers) {
            // curl reads "Name;" as a header with an empty value, whereas "Name:" would remove the
            // header.
            lines = curl_slist_append(lines, (name + (value.empty() ? ";" : ": " + value)).c_str());
        }
        mHeaderLines.reset(lines);
        Set(CURLOPT_HTTPHEADER, lines);
    }

    Headers ReceivedHeaders() const {
        Headers headers;
        // The -1 asks for the last request, so after redirects these are the headers of the final
        // reply. A repeated header gets an entry each time.
        for (curl_header* line = nullptr; (line = curl_easy_nextheader(Handle(), CURLH_HEADER, -1, line));) {
            headers.emplace_back(Text::ToLower(line->name), line->value);
        }
        return headers;
    }

    curl_off_t AnnouncedLength() const {
        curl_off_t length = -1;
        curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return length;
    }

    // Growing by doubling would take up to three times the body's size.
    void ReserveBody(curl_off_t announced) {
        const auto most =
            static_cast<curl_off_t>(std::min<uint64_t>(mRequest.maxBodyBytes, kMaxReservedBytes));
        // An unknown length of -1 reserves nothing. An announced 600 MiB under the default limit
        // reserves 256 MiB, and the rest grows as it arrives.
        mBody.reserve(static_cast<size_t>(std::clamp<curl_off_t>(announced, 0, most)));
    }

    // Refuses a body the moment it passes its limit, or when its announced length already does.
    bool Admit(size_t count) {
        const uint64_t limit = std::min(mRequest.maxBodyBytes, kMaxBodyBytes);
        // mReceived never exceeds `limit`, so the subtraction below cannot wrap: with 900 of 1000
        // bytes taken, a piece of 200 is more than the 100 left. The announced length matters for
        // the first piece alone.
        const curl_off_t announced = mReceived == 0 ? AnnouncedLength() : -1;
        if (count <= limit - mReceived && (announced < 0 || static_cast<uint64_t>(announced) <= limit)) {
            if (mReceived == 0 && !mRequest.sink) ReserveBody(announced);
            mReceived += count;
            return true;
        }
        mStopped = RefuseBody(mRequest.url, limit);
        return false;
    }

    long Status() const {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    static size_t OnBody(char* bytes, size_t, size_t count, Transfer* self) {
        // curl is C, so no exception may pass through it; the text waits in mStopped for Finish.
        try {
            if (!self->Admit(count)) return CURL_WRITEFUNC_ERROR;
            if (!self->mRequest.sink) {
                self->mBody.append(bytes, count);
            } else if (self->Status() < kFirstErrorStatus) {
                // An error reply's page is no part of what the sink waits for; the status fails the request.
                self->mRequest.sink({bytes, count});
            }
            return count;
        } catch (const std::exception& error) {
            self->mStopped = error.what();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    static int OnProgress(Transfer* self, curl_off_t expected, curl_off_t received, curl_off_t,
                          curl_off_t sent) {
        // Bytes moved in either direction restart the stall clock.
        if (std::exchange(self->mBytesMoved, received + sent) != received + sent) {
            self->mLastMoved = Time::Realtime();
        }
        // Without an announced length the progress stays 0.
        if (expected > 0) self->control->progress = static_cast<float>(received) / expected;
        return 0;
    }

    const Request mRequest;
    const std::function<void(Response)> mDone;
    const double mStarted = Time::Realtime();
    double mLastMoved = mStarted;
    curl_off_t mBytesMoved = 0;
    uint64_t mReceived = 0;
    std::string mStopped;  // why the body was refused
    std::string mBody;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> mHeaderLines{nullptr, curl_slist_free_all};
    // Declared last and so destroyed first, while the header list and the body it points at still
    // exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> mHandle{nullptr, curl_easy_cleanup};
};

// The thread, which starts with the first transfer.
class Transport {
public:
    Transport() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Transport() { Close(); }

    // Takes the one transfer out of `transfer`, unless the transport is closed.
    void Adopt(std::list<Transfer>& transfer) {
        const std::lock_guard lock(mMutex);
        if (mClosed) return;
        // The thread starts while mMutex is held, so it cannot look at the waiting list before the
        // transfer is in it.
        if (!mMulti) Open();
        mWaiting.splice(mWaiting.end(), transfer);
        // A wake-up sent while the thread is not polling ends its next poll at once, so none gets
        // lost.
        curl_multi_wakeup(mMulti);
    }

    void Close() {
        {
            const std::lock_guard lock(mMutex);
            mClosed = true;
            if (!mMulti) return;
            curl_multi_wakeup(mMulti);
        }
        // Joined without the lock, which the thread needs in BeginWaiting to see mClosed. By then
        // Run has taken its transfers out of the multi handle, as the clean-up requires. A second
        // Close finds mMulti null and returns early.
        mThread.join();
        curl_multi_cleanup(std::exchange(mMulti, nullptr));
    }

private:
    void Open() {
        mMulti = curl_multi_init();
        mThread = std::thread([this] { Run(); });
        // Subscribing is for the main thread, and this may be any.
        FrameLoop::Post([this] { FrameLoop::Subscribe(FrameLoop::Phase::Shutdown, [this] { Close(); }); });
    }

    void Run() {
        while (BeginWaiting()) {
            int running = 0;
            curl_multi_perform(mMulti, &running);
            // Callbacks run from here on without mMutex, so a `done` may itself call Start.
            EndFinished();
            EndThose([](const Transfer& transfer) { return transfer.ReasonToStop(); });
            const int patience = mActive.empty() ? kIdlePollMilliseconds : kBusyPollMilliseconds;
            curl_multi_poll(mMulti, nullptr, 0, patience, nullptr);
        }
        // Transfers adopted just before closing are ended here too, since BeginWaiting takes them
        // over before it gives false.
        EndThose([](const Transfer&) { return kAborted; });
    }

    // False once the transport is closed.
    bool BeginWaiting() {
        const std::lock_guard lock(mMutex);
        for (Transfer& transfer : mWaiting) {
            transfer.Prepare();
            curl_multi_add_handle(mMulti, transfer.Handle());
        }
        mActive.splice(mActive.end(), mWaiting);
        return !mClosed;
    }

    void EndFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(mMulti, &left)) {
            // Copied before the handle is removed, which invalidates the message.
            const CURLcode result = message->data.result;
            const auto transfer = std::find_if(
                mActive.begin(), mActive.end(),
                [message](const Transfer& active) { return active.Handle() == message->easy_handle; });
            curl_multi_remove_handle(mMulti, transfer->Handle());
            transfer->Finish(result);
            mActive.erase(transfer);
        }
    }

    void EndThose(const char* (*reasonFor)(const Transfer&)) {
        mActive.remove_if([&](Transfer& transfer) {
            const char* reason = reasonFor(transfer);
            if (!reason) return false;
            curl_multi_remove_handle(mMulti, transfer.Handle());
            transfer.Fail(reason);
            return true;
        });
    }

    std::mutex mMutex;
    std::list<Transfer> mWaiting;
    bool mClosed = false;
    CURLM* mMulti = nullptr;
    std::list<Transfer> mActive;  // the thread's own
    std::thread mThread;
};

// A line break in any of these would start a header, or a request, of the sender's choosing.
bool IsWellFormed(const Request& request) {
    const auto isOneLine = [](const std::string& text) {
        // The length of 3 keeps the NUL among the characters sought. The URL is not tested, as
        // Prepare percent-encodes its line breaks.
        return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
    };
    return isOneLine(request.method) &&
           std::all_of(request.headers.begin(), request.headers.end(),
                       [&](const auto& header) { return isOneLine(header.first + header.second); });
}

}  // namespace

std::string RefuseBody(std::string_view url, uint64_t limit) {
    LogStream::Warning(
        fmt::format("Stopped the reply of {}: it passed its limit of {} bytes", Url::ForLog(url), limit));
    return fmt::format("Reply larger than {} bytes", limit);
}

std::shared_ptr<Control> Start(Request request, std::function<void(Response)> done) {
    static Transport transport;
    const bool wellFormed = IsWellFormed(request);
    std::list<Transfer> transfer;
    // The control is copied out first: once adopted, the transfer may end and be destroyed on the
    // thread at any moment.
    const auto control = transfer.emplace_back(std::move(request), std::move(done)).control;
    if (wellFormed && !Application::IsQuitting()) transport.Adopt(transfer);
    // Adopt empties the list when it takes the transfer; one that is still here was refused and
    // fails before Start returns.
    if (!transfer.empty()) transfer.front().Fail(wellFormed ? kAborted : "Malformed request header");
    return control;
}

Response Fetch(Request request) {
    // std::function needs a copyable callable, which a promise alone would not allow.
    const auto promise = std::make_shared<std::promise<Response>>();
    std::future<Response> future = promise->get_future();
    Start(std::move(request), [promise](Response response) { promise->set_value(std::move(response)); });
    // On the transport's own thread this would wait for ever, as that thread has to deliver the
    // response.
    return future.get();
}

}  // namespace felt::engine::Http
