#include "net/DickDataMgr.h"

#include <thread>

#include "core/AppConst.h"
#include "core/SystemUtil.h"
#include "core/log/Log.h"
#include "engine/frame/FrameLoop.h"
#include "engine/web/Url.h"
#include "net/NetHooks.h"
#include "net/WebUtil.h"
#include "resources/GameCfgMgr.h"

namespace felt {

using namespace engine;

namespace {

constexpr int32_t kResponseTimeReport = 200;

const std::thread::id kMainThread = std::this_thread::get_id();

// An address is made of the main thread's data, so only that thread builds one.
void OnMainThread(std::function<void()> action) {
    if (std::this_thread::get_id() != kMainThread) return FrameLoop::Post(std::move(action));
    Guarded(action);
}

std::string KeyOf(int32_t mainCmd, int32_t subCmd) {
    return fmt::format("0x{:04X}0x{:04X}", static_cast<uint32_t>(mainCmd), static_cast<uint32_t>(subCmd));
}

template <class T>
std::string Pair(std::string_view name, const T& value) {
    return fmt::format("&{}={}", name, Url::Escape(fmt::format("{}", value)));
}

std::optional<NetHooks::LastPing> LastPing() {
    return NetHooks::lastPing ? NetHooks::lastPing() : std::nullopt;
}

struct Report {
    int32_t type;
    std::string device;
    std::string uid;
    std::string os;
    std::string model;
    Device::Reachability network;
    std::optional<int> ping;
    std::string tail;

    std::string Url() const {
        const LocalGameCfgData& cfg = GameCfgMgr::Instance()->RequireLocalCfg();
        return cfg.WebApiUrl(AppConst::DickDataUrl) + Pair("type", type) + Pair("device", device) +
               Pair("uid", uid) + Pair("ip", AppConst::PublicIP) + Pair("os", os) + Pair("mode", model) +
               Pair("nettype", static_cast<int>(network)) + Pair("version", cfg.version) +
               Pair("mtime", ComUtil::GetTimeStampMilliseconds()) + (ping ? Pair("ping", *ping) : "") + tail;
    }
};

// It goes out on the transfer thread. On a pooled worker, a silent server would use up the pool and then
// block the frame that sends the next report.
void StreamWebRequest(const std::string& url) {
    Log::LogFormat("--->>>DickDataMgr:StreamWebRequest|url={0}", url);
    Http::Start({.url = url,
                 .headers = {{"Content-Type", "application/json"}},
                 .maxBodyBytes = ComUtil::kTrackingReply.bytes},
                nullptr);
}

}  // namespace

DickDataMgr* DickDataMgr::Instance() {
    static const auto mInstance = std::make_shared<DickDataMgr>();
    return mInstance.get();
}

void DickDataMgr::SendDickData(int32_t type, int64_t, const std::string& param) {
    OnMainThread([this, type, param] {
        const auto ping = LastPing();
        const Report report{type,
                            AppConst::GetDeviceUniqueIdentifier(),
                            UserId,
                            Device::OperatingSystem(),
                            Device::Model(),
                            Device::NetworkReachability(),
                            ping ? std::optional(ping->milliseconds) : std::nullopt,
                            param};
        const std::string url = report.Url();
        const auto logReply = [](const std::string& reply, const std::string&) {
            Log::Debug("--->>>SendDickData返回==" + reply);
        };
        ComUtil::RequestText(url, nullptr, logReply, ComUtil::kWebTimeout, ComUtil::kTrackingReply);
        Log::LogFormat("--->>>SendDickData|dickUrl={0}", url);
    });
}

void DickDataMgr::SendStreamRequest(int32_t type, int64_t uid, const std::string& param) {
    OnMainThread([this, type, uid, param] {
        const auto ping = LastPing().value_or(NetHooks::LastPing{});
        const Report report{type,
                            DeviceUniqueIdentifier,
                            uid == 0 && !UserId.empty() ? UserId : std::to_string(uid),
                            OperatingSystem,
                            DeviceModel,
                            ping.reachability,
                            ping.milliseconds,
                            param};
        const std::string url = report.Url();
        Log::LogFormat("--->>>SendStreamRequest|dickUrl={0}", url);
        StreamWebRequest(url);
    });
}

void DickDataMgr::AddListenerCmd(int32_t MainCmd, int32_t SubCmd, int32_t RespMainCmd, int32_t RespSubCmd,
                                 int32_t type, int32_t delay) {
    const std::lock_guard lock(mMutex);
    sendProtoMap[KeyOf(MainCmd, SubCmd)] = {MainCmd, SubCmd, RespMainCmd, RespSubCmd};
    rvdProtoMap[KeyOf(RespMainCmd, RespSubCmd)] =
        std::make_shared<ProtoData>(ProtoData{MainCmd, SubCmd, RespMainCmd, RespSubCmd, type, delay});
}

void DickDataMgr::ClearListenerCmd() {
    const std::lock_guard lock(mMutex);
    sendProtoMap.clear();
    rvdProtoMap.clear();
    beginTimeMap.clear();
    cacheBeginTimeMap.clear();
    cacheEndTimeMap.clear();
}

void DickDataMgr::SendMessage(int32_t mainCmd, int32_t subCmd) {
    const std::lock_guard lock(mMutex);
    const auto watched = sendProtoMap.find(KeyOf(mainCmd, subCmd));
    if (watched == sendProtoMap.end()) return;
    const std::string key = KeyOf(watched->second.RespMainCmd, watched->second.RespSubCmd);
    beginTimeMap[key] = cacheBeginTimeMap[key] = ComUtil::GetTimeStampMilliseconds();
}

void DickDataMgr::OnReceivedMessage(int32_t respMainCmd, int32_t respSubCmd) {
    const std::string key = KeyOf(respMainCmd, respSubCmd);
    std::unique_lock lock(mMutex);
    const auto found = rvdProtoMap.find(key);
    if (found == rvdProtoMap.end()) return;
    const std::shared_ptr<ProtoData> watched = found->second;
    watched->BeginTime = watched->EndTime = watched->SpanTime = -1;
    if (const auto sent = beginTimeMap.extract(key)) {
        watched->BeginTime = sent.mapped();
        watched->EndTime = cacheEndTimeMap[key] = ComUtil::GetTimeStampMilliseconds();
        watched->SpanTime = watched->EndTime - watched->BeginTime;
    }
    const ProtoData measured = *watched;
    lock.unlock();

    if (measured.SpanTime <= 0) return;
    OnMainThread([this, watched, measured] {
        if (measured.delay <= 0) return ReportResponseTime(measured);
        NetHooks::StartRoutine(ReportResponseTimeLater(watched));
    });
}

int64_t DickDataMgr::GetBeginTime(int32_t respMainCmd, int32_t respSubCmd) const {
    return TimeIn(cacheBeginTimeMap, respMainCmd, respSubCmd);
}

int64_t DickDataMgr::GetEndTime(int32_t respMainCmd, int32_t respSubCmd) const {
    return TimeIn(cacheEndTimeMap, respMainCmd, respSubCmd);
}

int64_t DickDataMgr::TimeIn(const TimeMap& times, int32_t mainCmd, int32_t subCmd) const {
    const std::lock_guard lock(mMutex);
    const auto found = times.find(KeyOf(mainCmd, subCmd));
    return found == times.end() ? -1 : found->second;
}

// Reports the times as they stand after the wait, which a later response may have replaced.
Routine DickDataMgr::ReportResponseTimeLater(std::shared_ptr<const ProtoData> watched) {
    co_await WaitSeconds(static_cast<float>(watched->delay));
    std::unique_lock lock(mMutex);
    const ProtoData latest = *watched;
    lock.unlock();
    ReportResponseTime(latest);
}

void DickDataMgr::ReportResponseTime(const ProtoData& data) const {
    StreamWebRequest(ComUtil::SignUrl(
        DickDataUrl + Pair("uid", UserId) + Pair("type", kResponseTimeReport) + Pair("time", data.SpanTime) +
        Pair("begin", data.BeginTime) + Pair("end", data.EndTime) +
        Pair("version", GameCfgMgr::Instance()->RequireLocalCfg().version) + Pair("kind", data.type) +
        Pair("ping", LastPing().value_or(NetHooks::LastPing{}).milliseconds)));
}

}  // namespace felt
