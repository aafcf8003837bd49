/*
 * Gives scripts web requests, forms, pings, the ComUtil web helpers and the DickDataMgr singleton.
 * Every request made through the WebRequest table passes through ForScripts, which sets a limit on
 * the reply body before the script gets hold of it. Get and Post hand back a request that the
 * script still has to send, while Load sends it at once. BindWeb is the entry point and runs the
 * three groups in turn.
 */
#include "engine/web/Ping.h"
#include "engine/web/Url.h"
#include "net/DickDataMgr.h"
#include "net/ProbeUtil.h"
#include "net/WebUtil.h"
#include "script/binding/Class.h"

namespace felt::script {

using namespace engine;

namespace {

// A script's request is of a kind that only the script knows.
std::shared_ptr<WebRequest> ForScripts(std::shared_ptr<WebRequest> request) {
    // Works on the request it was given and returns the same pointer, so it can wrap a factory
    // call directly. A new factory in BindTransport needs this wrapper as well, or its requests
    // keep the limit they were created with.
    request->SetBodyLimit(ComUtil::kWebApiReply.bytes);
    return request;
}

void BindTransport(ScriptState& vm) {
    Class<WebForm>(vm, "WebForm")
        .Constructors<WebForm()>()
        .Method("AddField", &WebForm::AddField)
        .Method("AddBinaryData", &WebForm::AddBinaryData);

    // Post is bound twice under one name. A script passes either a URL and a WebForm, or a URL, a
    // body and a content type, and the arguments decide which lambda runs. Headers and the timeout
    // are set on the returned request, between making it and calling Send.
    Class<WebRequest>(vm, "WebRequest")
        .Function("Get", [](std::string url) { return ForScripts(WebRequest::Get(std::move(url))); })
        .Function("Post",
                  [](std::string url, const WebForm& form) {
                      // The form is taken by const reference and stays with the script, while the
                      // URL is the lambda's own copy and can be moved on.
                      return ForScripts(WebRequest::Post(std::move(url), form));
                  })
        .Function(
            "Post",
            [](std::string url, std::string body, std::string contentType) {
                return ForScripts(WebRequest::Post(std::move(url), std::move(body), std::move(contentType)));
            })
        .Function("Load",
                  [](std::string url) {
                      // The limit is in place before Send runs, so it holds for the reply from the
                      // start.
                      auto request = ForScripts(WebRequest::Get(std::move(url)));
                      // The request is under way before the script sees it. A script that wants to
                      // set a header or a timeout first should use Get and call Send itself.
                      request->Send();
                      return request;
                  })
        .Function("Escape", &Url::Escape)
        .Function("Unescape", &Url::Unescape)
        .Method("SetHeader", &WebRequest::SetHeader)
        .Method("Send", &WebRequest::Send)
        .Method("SendAndWait", &WebRequest::SendAndWait)
        .Method("ResponseHeader", &WebRequest::ResponseHeader)
        .Method("Dispose", &WebRequest::Dispose)
        .Property("timeout", &WebRequest::Timeout, &WebRequest::SetTimeout)
        .Property("url", &WebRequest::Url)
        .Property("isDone", &WebRequest::IsDone)
        .Property("progress", &WebRequest::Progress)
        .Property("status", &WebRequest::Status)
        .Property("bytes", &WebRequest::Bytes)
        .Property("text", &WebRequest::Text)
        // Nil on success, because an empty text is true to Lua.
        .Property("error",
                  [](WebRequest& self) { return self.Error().empty() ? nullptr : self.Error().c_str(); });

    // The address is required, as no constructor without arguments is bound. A script reads isDone
    // to learn whether the ping has finished.
    Class<Ping>(vm, "Ping")
        .Constructors<Ping(std::string)>()
        .Property("isDone", &Ping::IsDone)
        .Property("time", &Ping::Time)
        .Method("Dispose", &Ping::Dispose);
}

void BindRequests(ScriptState& vm) {
    // The two timeouts come from one C++ constant, so changing kWebTimeout also changes what
    // scripts get when they leave out the last argument of WWWGet or WWWRequsetGet. HTTPGetData
    // falls back to "utf-8" in the same way. The other functions have no defaults and need all
    // their arguments.
    Table(vm, "ComUtil")
        .Constant("kHttpTEXT", ComUtil::kHttpTEXT)
        .Constant("kHttpBYTE", ComUtil::kHttpBYTE)
        .Function("WebRequestText", &ComUtil::WebRequestText)
        .Function("SendPost", &ComUtil::SendPost)
        .Function("SendPostByUrl", &ComUtil::SendPostByUrl)
        .Function("WWWGet", &ComUtil::WWWGet, Defaults(ComUtil::kWebTimeout))
        .Function("WWWRequsetGet", &ComUtil::WWWRequsetGet, Defaults(ComUtil::kWebTimeout))
        .Function("WWWGetAndSign", &ComUtil::WWWGetAndSign)
        .Function("WWWLoad", &ComUtil::WWWLoad)
        .Function("HTTPGetData", &ComUtil::HTTPGetData, Defaults("utf-8"))
        .Function("SignUrl", &ComUtil::SignUrl)
        .Function("SignForm", &ComUtil::SignForm)
        .Function("GetHTTPsign", &ComUtil::GetHTTPsign)
        .Function("MD5Encrypt", &ComUtil::MD5Encrypt)
        .Function("GetAddressIP", &ComUtil::GetAddressIP)
        .Function("GetDomainIP", &ComUtil::GetDomainIP)
        .Function("PingNetWWW", &ComUtil::PingNetWWW);
}

void BindTracking(ScriptState& vm) {
    // No constructor is bound, so scripts share the one Instance, and a field such as UserId set
    // by one script is seen by every later user. For both send methods the last two arguments may
    // be left out; they then become 0 and an empty string, in that order.
    Class<DickDataMgr>(vm, "DickDataMgr")
        .StaticProperty("Instance", &DickDataMgr::Instance)
        .Field("DickDataUrl", &DickDataMgr::DickDataUrl)
        .Field("UserId", &DickDataMgr::UserId)
        .Field("DeviceUniqueIdentifier", &DickDataMgr::DeviceUniqueIdentifier)
        .Field("OperatingSystem", &DickDataMgr::OperatingSystem)
        .Field("DeviceModel", &DickDataMgr::DeviceModel)
        .Method("SendDickData", &DickDataMgr::SendDickData, Defaults(0, ""))
        .Method("SendStreamRequest", &DickDataMgr::SendStreamRequest, Defaults(0, ""))
        .Method("AddListenerCmd", &DickDataMgr::AddListenerCmd)
        .Method("ClearListenerCmd", &DickDataMgr::ClearListenerCmd)
        .Method("SendMessage", &DickDataMgr::SendMessage)
        .Method("OnReceivedMessage", &DickDataMgr::OnReceivedMessage)
        .Method("GetBeginTime", &DickDataMgr::GetBeginTime)
        .Method("GetEndTime", &DickDataMgr::GetEndTime)
        .Method("MyRemoteCertificateValidationCallback", &DickDataMgr::MyRemoteCertificateValidationCallback);
}

}  // namespace

void BindWeb(ScriptState& vm) {
    BindTransport(vm);
    BindRequests(vm);
    BindTracking(vm);
}

}  // namespace felt::script
