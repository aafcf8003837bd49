#pragma once

namespace felt::server {

class Server;

// The social network's Graph API under "/graph/DOMAIN/VERSION/": a made-up profile for "me", to any token.
void AddGraphRoutes(Server& server);

}  // namespace felt::server
