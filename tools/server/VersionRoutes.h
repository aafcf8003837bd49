#pragma once

#include <cstdint>

namespace felt::server {

class Server;

// The terms on which the versions in the storage folder are offered.
struct UpdateTerms {
    int32_t type = 2;  // an UpdateGameType: 1 first, 2 optional, 3 silent, 4 increment, 5 whole package
    bool force = false;
    // The limits of a whole package that is not forced.
    int32_t totalPrompts = 10;
    int32_t promptsPerDay = 3;
    int32_t daysOfSilence = 1;
};

// The version request and the update texts. A client is offered the newest version in the storage folder
// at that moment, if it is newer than its own. Adding the routes again changes the terms.
void AddVersionRoutes(Server& server, const UpdateTerms& terms);

}  // namespace felt::server
