#include "update/screens/UpdateWindow.h"

#include "base/Json.h"
#include "core/log/Log.h"
#include "net/WebUtil.h"
#include "update/LocalConfig.h"
#include "update/Steps.h"
#include "update/screens/LoadingUI.h"
#include "update/screens/ScreenInstance.h"
#include "update/screens/UpdatePromptWind.h"

namespace felt {
namespace {

constexpr int kMaxRequests = 4;
constexpr int kTimeout = 15;

// Four texts of one version in one language.
constexpr ComUtil::ReplyLimit kTextsReply{1 << 20};

}  // namespace

UpdateWindow* UpdateWindow::Instance() {
    return ScreenInstance<UpdateWindow>::Get();
}

void UpdateWindow::ShowUpdateWindow(UpdateGameType updateType, int32_t verNum, Action callOK, Action callNo,
                                    bool isCloseLoad, bool isForce) {
    reqCount = 0;
    updateParam = {updateType, std::move(callOK), std::move(callNo), isCloseLoad, isForce};
    ReqRemotelyVerInfo(verNum);
}

void UpdateWindow::ReqRemotelyVerInfo(int32_t verNum) {
    ++reqCount;
    const std::string url = LocalConfig().RemotelyVerUrl(verNum);
    Log::Warning("--->>>UpdateWindow|ReqRemotelyVerInfo|url=" + url);
    const auto onReply = [this, verNum](const std::string& text, const std::string&) {
        OnReply(verNum, text);
    };
    ComUtil::RequestText(url, nullptr, WhileAlive(this, onReply), kTimeout, kTextsReply);
}

void UpdateWindow::OnReply(int32_t verNum, const std::string& text) {
    UpdateWindData reply;
    if (ParseVersionInfo(text, reply) == ErrCode::DataNull) {
        UpdatePromptWind::Instance()->ShowFailure(UpdateGameType::Error, true,
                                                  WhileAlive(this, [this, verNum] { Retry(verNum); }));
    } else if (reply.data) {
        RefreshView(updateParam, *reply.data);
    } else {
        QueueStep(Step::RES_DETECT);
    }
}

void UpdateWindow::Retry(int32_t verNum) {
    if (reqCount >= kMaxRequests) return QueueStep(Step::RES_DETECT);
    LoadingUI::Instance()->ShowCheckingStep("GetVersion");
    ReqRemotelyVerInfo(verNum);
}

UpdateWindow::ErrCode UpdateWindow::ParseVersionInfo(const std::string& verText, UpdateWindData& oWindData) {
    if (verText.empty()) {
        Log::Error("UpdateWindow|返回错误！！！verText==null or verText = 空");
        return ErrCode::DataNull;
    }
    Log::Warning("更新弹窗信息：" + verText);
    UpdateWindData reply;
    try {
        reply = Json::ReadRecord<UpdateWindData>(verText);
    } catch (const Error&) {
        Log::Error("UpdateWindow|解析异常：更新失败！！！");
        return ErrCode::ParseEx;
    }
    if (reply.flag != 1) {
        Log::Error("UpdateWindow|获取配置失败！！！");
        return ErrCode::DataError;
    }
    oWindData = std::move(reply);
    return ErrCode::None;
}

void UpdateWindow::RefreshView(const UpdateParam& param, const VersionData& texts) {
    ReportShown(param);
    Open(param, UpdateTipsCfg::Update);
    MainTitle->SetText(texts.m_title);
    SubTitle->SetText(texts.sub_title);
    Content->SetText(texts.u_content);
    WarmText->SetText(texts.warm_tips);
}

void UpdateWindow::CreateWindow() {
    const auto window = CreateComponent("UpdateWindow");
    BtnCancel = window->RequireChild<ui::Button>("BtnCancel");
    BtnOK = window->RequireChild<ui::Button>("BtnOk");
    MainTitle = window->RequireChild<ui::TextField>("MainTitle");
    SubTitle = window->RequireChild<ui::TextField>("SubTitle");
    Content = window->RequireChild<ui::TextField>("Content");
    WarmText = window->RequireChild<ui::TextField>("WarmText");
    mWindow = window;
}

}  // namespace felt
