#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "base/Value.h"
#include "engine/frame/Routine.h"

namespace felt {

// Event tracking: one GET to the web API for each event, never repeated, and the response times of the
// script socket's commands that the scripts ask it to watch. The fields belong to the main thread;
// the methods may be called from any.
class DickDataMgr : public Object {
public:
    static DickDataMgr* Instance();

    std::string DickDataUrl;  // the start of the address of the response-time reports
    std::string UserId;
    std::string DeviceUniqueIdentifier;
    std::string OperatingSystem;
    std::string DeviceModel;

    // The signed report. It carries `UserId`, whatever `uid` is. `param` is a ready tail such as "&a=1".
    void SendDickData(int32_t type, int64_t uid = 0, const std::string& param = {});

    // The same report, unsigned and silent about failure. A `uid` of 0 stands for `UserId`.
    void SendStreamRequest(int32_t type, int64_t uid = 0, const std::string& param = {});

    // Reports the time from a request to its response, `delay` seconds after the response.
    void AddListenerCmd(int32_t MainCmd, int32_t SubCmd, int32_t RespMainCmd, int32_t RespSubCmd,
                        int32_t type, int32_t delay);
    void ClearListenerCmd();

    // For the script socket: a request was written, a message was received.
    void SendMessage(int32_t mainCmd, int32_t subCmd);
    void OnReceivedMessage(int32_t respMainCmd, int32_t respSubCmd);

    // When a response's request was last sent and last answered, in Unix milliseconds; -1 for never.
    int64_t GetBeginTime(int32_t respMainCmd, int32_t respSubCmd) const;
    int64_t GetEndTime(int32_t respMainCmd, int32_t respSubCmd) const;

    // For a script that judges a certificate: good exactly when it has no policy errors.
    bool MyRemoteCertificateValidationCallback(const Value& /*sender*/, const Value& /*certificate*/,
                                               const Value& /*chain*/, int32_t errors) const {
        return errors == 0;
    }

private:
    struct ProtoData {
        int32_t MainCmd = 0;
        int32_t SubCmd = 0;
        int32_t RespMainCmd = 0;
        int32_t RespSubCmd = 0;
        int32_t type = 0;
        int32_t delay = 0;
        int64_t BeginTime = -1;
        int64_t EndTime = -1;
        int64_t SpanTime = -1;
    };

    using TimeMap = std::map<std::string, int64_t>;

    int64_t TimeIn(const TimeMap& times, int32_t mainCmd, int32_t subCmd) const;
    engine::Routine ReportResponseTimeLater(std::shared_ptr<const ProtoData> watched);
    void ReportResponseTime(const ProtoData& data) const;

    mutable std::mutex mMutex;  // for the maps and the times inside their records
    std::map<std::string, ProtoData> sendProtoMap;
    std::map<std::string, std::shared_ptr<ProtoData>> rvdProtoMap;
    TimeMap beginTimeMap;
    TimeMap cacheBeginTimeMap;
    TimeMap cacheEndTimeMap;
};

}  // namespace felt
