#include "core/log/LoggerManager.h"

#include "core/log/FileLog.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Prefs.h"

namespace felt::LogFrame {

namespace Prefs = engine::Prefs;

LoggerManager* LoggerManager::Instance() {
    static std::weak_ptr<LoggerManager> instance;
    if (!Exists(instance.lock())) {
        instance = engine::SceneObject::Create("LoggerManager")->AddComponent<LoggerManager>();
    }
    return instance.lock().get();
}

void LoggerManager::Init() {
    isWriteLog = true;
    FileLog::Init();
    PutFileToSever();
}

void LoggerManager::PutFileToSever() {
    const std::vector<std::string> ring = FileLog::logFilePaths();
    if (GetUserID().empty() || GetUploadUrl().empty() || ring.empty() || !startUpload) return;
    startUpload(ring.front(), GetUserID(), GetUploadVer(), GetUploadUrl());
}

void LoggerManager::SetUserID(const std::string& id) {
    Prefs::SetString(USER_ID_KEY, id);
}

void LoggerManager::SetUploadUrl(const std::string& url) {
    Prefs::SetString(USER_URL_KEY, url);
}

void LoggerManager::SetUploadVer(const std::string& ver) {
    Prefs::SetString(USER_VER_KEY, ver);
}

std::string LoggerManager::GetUserID() const {
    return Prefs::GetString(USER_ID_KEY);
}

std::string LoggerManager::GetUploadUrl() const {
    return Prefs::GetString(USER_URL_KEY);
}

std::string LoggerManager::GetUploadVer() const {
    return Prefs::GetString(USER_VER_KEY, "1.6.0");
}

void LoggerManager::OnLogCallBack(const std::string& condition, LogKind /*type*/) {
    if (isWriteLog) FileLog::WriteFile(condition);
}

void LoggerManager::OnEnable() {
    // A bare `this` is safe: unsubscribing waits for a call that is under way.
    mListener = [this](const std::string& text, LogKind kind) { OnLogCallBack(text, kind); };
    LogStream::Subscribe(mListener);
}

void LoggerManager::OnDisable() {
    LogStream::Unsubscribe(mListener);
}

void LoggerManager::OnApplicationQuit() {
    FileLog::FlushAndCloseLogWriter();
}

void LoggerManager::OnDestroy() {
    FileLog::FlushWriterStream();
}

}  // namespace felt::LogFrame
