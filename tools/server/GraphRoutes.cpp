#include "server/GraphRoutes.h"

#include "server/Server.h"

namespace felt::server {
namespace {

Response Reply(int status, std::string json) {
    return {std::move(json), status, "application/json"};
}

Response Query(const Request& request) {
    if (request.Param("access_token").empty())
        return Reply(400, R"({"error":{"message":"no access token"}})");
    if (!request.path.ends_with("/me")) return Reply(404, R"({"error":{"message":"no such object"}})");
    return Reply(200, R"({"id":"100001","name":"Sam Player","picture":{"data":{"url":""}},"gender":""})");
}

}  // namespace

void AddGraphRoutes(Server& server) {
    server.Web().Route("/graph/", Query);
}

}  // namespace felt::server
