#include "net/ReportSwitches.h"

#include "base/Json.h"
#include "core/AppConst.h"
#include "core/log/Log.h"
#include "net/NetHooks.h"
#include "net/WebUtil.h"
#include "resources/GameCfgMgr.h"

namespace felt::AppConst {
namespace {

constexpr int32_t kFrameRateSwitch = 1;
constexpr int32_t kPingSwitch = 2;

// A switch reply holds a flag and a couple of switches.
constexpr ComUtil::ReplyLimit kSwitchReply{64 << 10};

struct PingVal {
    int32_t type = 0;
    int32_t switch_type = 0;  // 1: on

    void Fields(auto&& field) {
        field("type", type);
        field("switch_type", switch_type);
    }
};

struct PingData {
    int32_t flag = 0;  // 0 voids the reply
    std::string msg;
    std::vector<PingVal> data;

    void Fields(auto&& field) {
        field("flag", flag);
        field("msg", msg);
        field("data", data);
    }
};

std::vector<PingVal> ReadSwitches(const std::string& reply) {
    try {
        const auto read = Json::ReadRecord<PingData>(reply);
        if (read.flag != 0) return read.data;
    } catch (const Error&) {
        // The reply is in the log already.
    }
    return {};
}

void ApplySwitches(const std::string& reply) {
    if (reply.empty()) return;
    Log::Debug("获取ping开关返回" + reply);
    for (const PingVal& entry : ReadSwitches(reply)) {
        Log::LogFormat("获取Ping开关=={}", entry.type);
        const bool on = entry.switch_type == 1;
        if (entry.type == kFrameRateSwitch && NetHooks::reportFrameRate) NetHooks::reportFrameRate(on);
        if (entry.type == kPingSwitch) IsPingApp = on;
    }
}

}  // namespace

void SetIsPing() {
    const std::string url = GameCfgMgr::Instance()->RequireLocalCfg().WebApiUrl(PingOpenUrl);
    Log::Debug("发送获取ping开关请求" + url);
    ComUtil::RequestText(url, nullptr, ComUtil::WithoutError(ApplySwitches), ComUtil::kWebTimeout,
                         kSwitchReply);
}

}  // namespace felt::AppConst
