#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/web/WebRequest.h"
#include "net/SignUtil.h"

// Requests to the web API and for plain files. They run as routines of the asset cache, so without one
// nothing is sent. A failure is logged, and any callback may be null. Main thread only, except where noted.
namespace felt::ComUtil {

constexpr const char* kHttpTEXT = "HTTP_TEXT";
constexpr const char* kHttpBYTE = "HTTP_BYTE";
constexpr int kWebTimeout = 15;

// The most of a reply that its caller reads whole. A reply that passes it stops at once and fails as a lost
// one does: a text callback gets the empty text, and the log names the address and the limit.
struct ReplyLimit {
    uint64_t bytes;
};

// For what the scripts ask for, of the web API or of any address, whose kind only they know: far above any
// answer of the game's API, and small enough that a hostile one cannot swell the app.
constexpr ReplyLimit kWebApiReply{32 << 20};

// The app's own packaged files, which it reads whole: a bundle of many pictures, but never one of a hostile
// peer's making.
constexpr ReplyLimit kPackagedFile{256 << 20};

// The answers to event reports and to uploads, which are only logged or hold a name or two.
constexpr ReplyLimit kTrackingReply{64 << 10};
constexpr ReplyLimit kUploadAnswer{64 << 10};

// A picture that the UI shows or that a player shares: a few MiB even at a tablet's size.
constexpr ReplyLimit kPicture{32 << 20};

// The text is empty on failure, and the error is empty on success.
using TextCallback = std::function<void(const std::string& text)>;
using TextAndErrorCallback = std::function<void(const std::string& text, const std::string& error)>;

// POSTs the form with the time-stamp signature or, without a form, GETs the signed address. A failure gives
// empty data for kHttpTEXT and none for kHttpBYTE.
engine::Routine SendRequest(
    std::string url, std::shared_ptr<engine::WebForm> form,
    std::function<void(const std::optional<std::string>& data, const std::string& error)> callBack,
    std::string datatype, int timeout, ReplyLimit limit = kWebApiReply);

// Each of these starts SendRequest for text, as the scripts ask for it.
void WebRequestText(const std::string& url, std::shared_ptr<engine::WebForm> form = nullptr,
                    TextCallback callBack = nullptr);
void SendPostByUrl(const std::string& url, TextCallback callBack);
void WWWGet(const std::string& url, TextCallback callBack, int timeout = kWebTimeout);
void WWWRequsetGet(const std::string& url, TextAndErrorCallback callBack, int timeout = kWebTimeout);

// What the functions above start, for the framework's own requests, whose replies are of a kind it knows.
void RequestText(const std::string& url, std::shared_ptr<engine::WebForm> form, TextAndErrorCallback callBack,
                 int timeout, ReplyLimit limit);

// Passes on the text alone; null for null.
TextAndErrorCallback WithoutError(TextCallback callBack);

// The text goes to the scripts as the event `messageKey` on NetworkManager.
void SendPost(const std::string& url, std::shared_ptr<engine::WebForm> form, const std::string& messageKey);

// POSTs the address's query as a form, with the query-value signature in a cookie. A failure gives none; a
// malformed query is logged and gets no answer.
void WWWGetAndSign(const std::string& url, std::function<void(const std::optional<std::string>&)> callBack);

// Loads any address, unsigned, for the scripts, and looks once a second. `callBack` gets the finished
// request, which may hold an error, or null after 20 s. For a local file it runs at once.
using LoadCallback = std::function<void(const std::shared_ptr<engine::WebRequest>&)>;
void WWWLoad(const std::string& url, LoadCallback callBack);

// What WWWLoad starts, for the framework's own loads, whose replies are of a kind it knows.
void Load(const std::string& url, LoadCallback callBack, ReplyLimit limit);

// A GET that blocks; empty on failure. `encoding` is a name such as "utf-8" or "gb2312". Any thread.
std::string HTTPGetData(const std::string& url, const std::string& encoding = "utf-8");

}  // namespace felt::ComUtil
