#pragma once

namespace felt::server {

class Server;

// Event reports, their switches, the log upload and the public-IP lookup.
void AddReportRoutes(Server& server);

}  // namespace felt::server
