#include "server/ReportRoutes.h"

#include <fmt/core.h>

#include "base/Digest.h"
#include "server/Server.h"

namespace felt::server {
namespace {

Response Accept(const Request&) {
    return {R"({"flag":1,"msg":"ok"})"};
}

Response AcceptLogs(const Request& request) {
    const bool intact = Digest::Md5(request.Param("zip_file")) == request.Param("md5");
    return intact ? Accept(request) : Response{R"({"flag":0,"msg":"bad digest"})", 400};
}

std::string Switches(const Server::Options& options) {
    return fmt::format(
        R"({{"flag":1,"msg":"ok","data":[{{"type":1,"switch_type":{:d}}},{{"type":2,"switch_type":{:d}}}]}})",
        options.reportFrameRate, options.reportPing);
}

}  // namespace

void AddReportRoutes(Server& server) {
    // The script socket's reports come unsigned.
    server.OnAction("clickdata", Accept, Server::Signature::Optional);
    server.OnAction("uploadPlayLogs", AcceptLogs);
    server.OnAction(
        "commonFunc", [reply = Switches(server.GetOptions())](const Request&) { return Response{reply}; },
        Server::Signature::Optional);
    server.Web().Route([](const Request& request) { return request.path == "/ip"; },
                       [](const Request& request) { return Response{request.Header("remote_addr") + "\n"}; });
}

}  // namespace felt::server
