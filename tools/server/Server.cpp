#include "server/Server.h"

#include "base/Digest.h"
#include "server/GraphRoutes.h"
#include "server/ReportRoutes.h"

namespace felt::server {
namespace {

constexpr std::string_view kSignatureCookie = "data=";

// Nothing when the request carries no signature.
std::optional<bool> IsSignedWith(const std::string& key, const Request& request) {
    if (const std::string cookie = request.Header("cookie"); cookie.starts_with(kSignatureCookie)) {
        std::string values;
        for (const Field& field : request.form) values += field.value;
        return cookie.substr(kSignatureCookie.size()) == Digest::Md5(values + key);
    }
    const auto sign = request.Find("sign");
    if (!sign) return std::nullopt;
    return sign == Digest::Md5(request.Param("timestamp") + "###" + key);
}

}  // namespace

Server::Server(Options options) : mOptions(std::move(options)), mWeb({.port = mOptions.webPort}) {
    if (!mOptions.storageFolder.empty()) mWeb.ServeFolder("/storage/", mOptions.storageFolder);
    if (!mOptions.pictureFolder.empty()) mWeb.ServeFolder("/pictures/", mOptions.pictureFolder);
    AddReportRoutes(*this);
    AddGraphRoutes(*this);
    AddVersionRoutes(*this, mOptions.updates);
}

void Server::OnAction(std::string action, Handler handler, Signature signature) {
    mWeb.Route([action = std::move(action)](const Request& request) { return request.Param("a") == action; },
               [this, handler = std::move(handler), signature](const Request& request) {
                   const bool accepted =
                       IsSignedWith(mOptions.signingKey, request).value_or(signature == Signature::Optional);
                   return accepted ? handler(request) : Response{R"({"flag":0,"msg":"bad signature"})", 403};
               });
}

}  // namespace felt::server
