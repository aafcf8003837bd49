#include "platform/social/AsyncRequestString.h"

#include <fmt/core.h>

#include "base/LogStream.h"
#include "base/Text.h"
#include "engine/system/Settings.h"
#include "engine/web/Url.h"
#include "engine/web/WebRequest.h"
#include "net/WebUtil.h"
#include "platform/social/FBSDK.h"

namespace felt::FBPlugin {
namespace {

using engine::WebRequest;

constexpr const char* kClientVersion = "7.1.0";

// A Graph reply is one page of a few dozen records, or one object.
constexpr ComUtil::ReplyLimit kGraphReply{8 << 20};

std::string UserAgent() {
    return fmt::format("{} {}/{}", FBSDK::SDKUserAgent(),
                       engine::Settings::GetText("FBSDK", "productName", "Felt"), kClientVersion);
}

std::shared_ptr<WebRequest> MakeGet(std::string url, const TextPairs& fields) {
    url += Text::Contains(url, "?") ? '&' : '?';
    for (const auto& [key, value] : fields) {
        url += engine::Url::Escape(key) + "=" + engine::Url::Escape(value) + "&";
    }
    return WebRequest::Get(std::move(url));
}

std::shared_ptr<WebRequest> MakePost(std::string url, HttpMethod method, const TextPairs& fields) {
    engine::WebForm form;
    if (method == HttpMethod::DELETE) form.AddField("method", "delete");
    for (const auto& [key, value] : fields) form.AddField(key, value);
    return WebRequest::Post(std::move(url), form);
}

}  // namespace

AsyncRequestString::AsyncRequestString(std::string url, HttpMethod method, TextPairs formData,
                                       FBPluginDelegate<IGraphResult> handler)
    : mUrl(std::move(url)), mMethod(method), mFormData(std::move(formData)), mHandler(std::move(handler)) {}

engine::Routine AsyncRequestString::Run() {
    std::string reply;
    if (mUrl.empty()) {
        LogStream::Warning("A Graph query was not sent: the setting FBSDK.graphUrl is missing");
    } else {
        const auto request =
            mMethod == HttpMethod::GET ? MakeGet(mUrl, mFormData) : MakePost(mUrl, mMethod, mFormData);
        request->SetHeader("User-Agent", UserAgent());
        request->SetBodyLimit(kGraphReply.bytes);
        co_await request->SendAndWait();
        reply = request->Text();
    }
    if (mHandler) Guarded([&] { mHandler(GraphResult(std::move(reply))); });
    Destroy();
}

}  // namespace felt::FBPlugin
