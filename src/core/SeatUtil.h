#pragma once

#include <cstdint>

#include "base/Error.h"

// Between the server's seat numbers and those on this screen, where the local player sits at 0.
// `selfServer` is the local player's seat on the server.
namespace felt::ComUtil {

inline int32_t ServerToLocal(int32_t server, int32_t selfServer, int32_t allNum) {
    const int64_t offset = int64_t{server} - selfServer;
    return static_cast<int32_t>(offset < 0 ? offset + allNum : offset);
}

inline int32_t LocalToServerPos(int32_t local, int32_t selfServer, int32_t allNum) {
    if (allNum == 0) throw Error("a table cannot have 0 seats");
    return static_cast<int32_t>((int64_t{local} + selfServer) % allNum);
}

inline int32_t ServerToLocal_5(int32_t server, int32_t selfServer) {
    return ServerToLocal(server, selfServer, 5);
}

inline int32_t LocalToServerPos_5(int32_t local, int32_t selfServer) {
    return LocalToServerPos(local, selfServer, 5);
}

}  // namespace felt::ComUtil
