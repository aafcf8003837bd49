#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"

namespace felt::AppConst {

// One switch of the reply.
class PingVal : public Object {
public:
    int32_t type = 0;         // 1: the frame-rate report, 2: the ping report
    int32_t switch_type = 0;  // 1: on

    void Fields(auto&& field) {
        field("type", type);
        field("switch_type", switch_type);
    }
};

class PingData : public Object {
public:
    int32_t flag = 0;  // 0 voids the reply
    std::string msg;
    std::vector<std::shared_ptr<PingVal>> data;

    void Fields(auto&& field) {
        field("flag", flag);
        field("msg", msg);
        field("data", data);
    }
};

// Asks the web API whether to report the frame rate and the ping. Without a usable reply both stay as they
// are. Main thread only.
void SetIsPing();

}  // namespace felt::AppConst
