#pragma once

#include <cstdint>
#include <string>

#include "platform/Sdk.h"

namespace felt {

// Main thread only.
class CrashReportSdk : public Sdk<CrashReportSdk> {
public:
    static constexpr const char* kName = "crash-report SDK";

    virtual void Configure(const std::string& channel, const std::string& version, const std::string& user,
                           int64_t delay) = 0;
    virtual void EnableExceptionHandler() = 0;
    virtual void LogInfo(const std::string& text) = 0;
    virtual void SetUserId(const std::string& id) = 0;

    // The least severe kind of log line that is reported by itself: 3 for warnings, 5 for errors.
    virtual void SetAutoReportLevel(int32_t level) = 0;
};

}  // namespace felt
