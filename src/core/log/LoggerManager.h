#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "base/LogStream.h"
#include "engine/scene/Component.h"

namespace felt::LogFrame {

// Copies the log stream into the log files, and keeps what the log upload needs between runs.
class LoggerManager : public engine::Component {
public:
    static constexpr const char* USER_ID_KEY = "log_user_id_key";
    static constexpr const char* USER_URL_KEY = "log_user_url_key";
    static constexpr const char* USER_VER_KEY = "log_user_ver_key";

    // Zips the folder of `filePath` and posts it to `url`.
    static inline std::function<void(const std::string& filePath, const std::string& userId,
                                     const std::string& version, const std::string& url)>
        startUpload;

    // Made on first use, on a scene object of its own.
    static LoggerManager* Instance();

    bool isDebug = false;  // for the scripts
    std::atomic<bool> isWriteLog = true;

    // Opens the log files, and uploads those of earlier runs.
    void Init();

    // Starts an upload when both a user id and an address are stored.
    void PutFileToSever();

    void SetUserID(const std::string& id);
    void SetUploadUrl(const std::string& url);
    void SetUploadVer(const std::string& ver);
    std::string GetUserID() const;
    std::string GetUploadUrl() const;
    std::string GetUploadVer() const;

    // Runs on whichever thread logs.
    void OnLogCallBack(const std::string& condition, LogKind type);

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    LogStream::Listener mListener;
};

}  // namespace felt::LogFrame
