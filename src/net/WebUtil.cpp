/*
 * Sends requests to the web API and to plain addresses, and hands the replies to callbacks. The
 * text requests go through RequestText, which starts SendRequest as a routine on ResMgr; there the
 * address or form is signed, the reply awaited and a failure logged. Cookie-signed posts and
 * unsigned loads have routines of their own, SendCookieSigned and Poll. HTTPGetData uses no
 * routine: it blocks its caller and converts the reply to UTF-8. The routines take their arguments
 * by value, because they go on after the function that started them has returned.
 */
#include "net/WebUtil.h"

#include <iconv.h>

#include <cerrno>

#include "base/Error.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "core/log/Log.h"
#include "engine/system/Device.h"
#include "net/socket/NetworkManager.h"
#include "resources/ResMgr.h"

namespace felt::ComUtil {

using namespace engine;

namespace {

using OptionalText = std::optional<std::string>;

// Poll looks once a second, so this makes it wait about 20 s before it gives up.
constexpr int kLoadPolls = 20;

// Without a ResMgr the routine is not started, and its callback never comes.
void Start(Routine routine) {
    if (ResMgr* host = ResMgr::Instance()) host->StartRoutine(std::move(routine));
}

void LogFailure(const WebRequest& request) {
    const Device::Reachability network = Device::NetworkReachability();
    // An unreachable network or a timeout raises no error entry; only the plain lines below tell
    // of it.
    if (network != Device::Reachability::NotReachable && !Text::Contains(request.Error(), "timeout")) {
        Log::Error("Request Error: " + request.Error());
    }
    Log::LogFormat("Request Network Type:{0}", Device::ReachabilityName(network));
    if (!request.Url().empty()) Log::LogFormat("Request url={0}", request.Url());
}

std::shared_ptr<WebRequest> CookieSignedPost(const std::string& url) {
    QueryPairs pairs;
    std::string baseUrl;
    // Fills `pairs` and `baseUrl`, so it has to run before the form is built: the query b=2&a=1
    // gives the fields a, then b. It throws on a malformed query before anything is sent.
    const std::string signature = GetSign(url, pairs, baseUrl);
    WebForm form;
    for (const auto& [key, value] : pairs) form.AddField(key, value);
    auto request = WebRequest::Post(baseUrl, form);
    request->SetHeader("Cookie", "data=" + signature);
    request->SetBodyLimit(kWebApiReply.bytes);
    return request;
}

Routine SendCookieSigned(std::string url, std::function<void(const OptionalText&)> callBack) {
    const auto request = CookieSignedPost(url);
    co_await request->SendAndWait();
    // Stays none on failure, so that the callback can tell a lost reply from an empty one.
    OptionalText result;
    if (request->Error().empty()) {
        result = request->Text();
    } else {
        Log::Error("www请求出错" + request->Error());
    }
    // The cookie's value would let a reader of the log repeat the request.
    Log::Warning("str=" + result.value_or("") + "url=" + url + "/Cookies=");
    if (callBack) callBack(result);
}

Routine Poll(std::shared_ptr<WebRequest> request, LoadCallback callBack) {
    // A request that is done at the first look skips the loop and is handed on without a wait.
    // Otherwise the 20th wait drops a request that shows no error, which ends the loop and gives
    // the callback null; one that shows an error is waited for until it is done.
    for (int budget = kLoadPolls; request && !request->IsDone();) {
        co_await WaitSeconds(1);
        if (--budget == 0 && request->Error().empty()) request = nullptr;
    }
    if (callBack) callBack(request);
}

// What is malformed becomes U+FFFD. Throws for an encoding that the system does not know.
std::string ToUtf8(std::string bytes, const std::string& encoding) {
    const iconv_t converter = iconv_open("UTF-8", encoding.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) throw Error("unknown encoding \"{}\"", encoding);
    const ScopeExit close([converter] { iconv_close(converter); });

    std::string text;
    char* in = bytes.data();
    for (size_t inLeft = bytes.size(); inLeft > 0;) {
        char piece[4096];
        char* out = piece;
        size_t outLeft = sizeof piece;
        const bool stopped = iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1);
        // A full piece also makes iconv answer -1, with E2BIG, and just needs another pass. Any
        // other error means a sequence that is invalid or cut off at the end. One byte is then
        // skipped for one U+FFFD, so the loop moves on: a two-byte character cut after its first
        // byte gives a single U+FFFD.
        const bool malformed = stopped && errno != E2BIG;
        text.append(piece, out);
        if (malformed) {
            text += "\uFFFD";
            ++in;
            --inLeft;
        }
    }
    return Text::Decode(text);  // drops a byte-order mark
}

}  // namespace

Routine SendRequest(std::string url, std::shared_ptr<WebForm> form,
                    std::function<void(const OptionalText& data, const std::string& error)> callBack,
                    std::string datatype, int timeout, ReplyLimit limit) {
    const auto request = form ? WebRequest::Post(url, *SignForm(form)) : WebRequest::Get(SignUrl(url));
    request->SetTimeout(timeout);
    request->SetBodyLimit(limit.bytes);
    co_await request->SendAndWait();

    const bool failed = !request->Error().empty();
    if (failed) LogFailure(*request);
    OptionalText data;
    if (datatype == kHttpTEXT) {
        // An empty string and not none, because the callback that RequestText passes in
        // dereferences the data unchecked.
        data = failed ? std::string() : request->Text();
    } else if (datatype == kHttpBYTE) {
        if (!failed) data = request->TakeBytes();
    } else {
        // With an unknown datatype a failure ends here without a callback, and a success reaches
        // the callback with no data.
        if (failed) co_return;
        Log::Error("传入的datatype错误");
    }
    if (callBack) callBack(data, request->Error());
}

void RequestText(const std::string& url, std::shared_ptr<WebForm> form, TextAndErrorCallback callBack,
                 int timeout, ReplyLimit limit) {
    const auto deliver = [callBack = std::move(callBack)](const OptionalText& text,
                                                          const std::string& error) {
        if (callBack) callBack(*text, error);
    };
    Start(SendRequest(url, std::move(form), deliver, kHttpTEXT, timeout, limit));
}

TextAndErrorCallback WithoutError(TextCallback callBack) {
    // Null has to stay null: a wrapper around an empty callback would pass the check in
    // RequestText and throw when called.
    if (!callBack) return nullptr;
    return [callBack = std::move(callBack)](const std::string& text, const std::string&) { callBack(text); };
}

void WebRequestText(const std::string& url, std::shared_ptr<WebForm> form, TextCallback callBack) {
    RequestText(url, std::move(form), WithoutError(std::move(callBack)), kWebTimeout, kWebApiReply);
}

void SendPost(const std::string& url, std::shared_ptr<WebForm> form, const std::string& messageKey) {
    WebRequestText(url, std::move(form), [messageKey](const std::string& text) {
        // Looked up when the reply comes, because the manager may be gone by then. After a failure
        // the event still goes out, with the empty text.
        if (NetworkManager* bus = NetworkManager::Instance()) bus->QueueEventLua(messageKey, text);
    });
}

// Sends a GET, as WWWGet does, with the default timeout.
void SendPostByUrl(const std::string& url, TextCallback callBack) {
    WWWGet(url, std::move(callBack));
}

void WWWGet(const std::string& url, TextCallback callBack, int timeout) {
    RequestText(url, nullptr, WithoutError(std::move(callBack)), timeout, kWebApiReply);
}

void WWWRequsetGet(const std::string& url, TextAndErrorCallback callBack, int timeout) {
    RequestText(url, nullptr, std::move(callBack), timeout, kWebApiReply);
}

void WWWGetAndSign(const std::string& url, std::function<void(const OptionalText&)> callBack) {
    Start(SendCookieSigned(url, std::move(callBack)));
}

void WWWLoad(const std::string& url, LoadCallback callBack) {
    Load(url, std::move(callBack), kWebApiReply);
}

void Load(const std::string& url, LoadCallback callBack, ReplyLimit limit) {
    auto request = WebRequest::Get(url);
    request->SetBodyLimit(limit.bytes);
    // Sent before the routine starts, so that Poll's first look can already find it done.
    request->Send();
    Start(Poll(std::move(request), std::move(callBack)));
}

std::string HTTPGetData(const std::string& url, const std::string& encoding) {
    try {
        Http::Response response = Http::Fetch({.url = url,
                                               .headers = {{"Content-Type", "text/html;charset=gb2312"}},
                                               .maxBodyBytes = kWebApiReply.bytes});
        if (!response.error.empty()) throw Error(response.error);
        // An unknown encoding throws from here and so ends like a failed fetch: logged, with an
        // empty result.
        return ToUtf8(std::move(response.body), encoding);
    } catch (const Error& error) {
        Log::Error(fmt::format("HTTPGetData: {}", error.what()));
        return {};
    }
}

}  // namespace felt::ComUtil
