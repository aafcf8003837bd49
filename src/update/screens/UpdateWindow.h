#pragma once

#include <optional>

#include "ui/widgets/TextField.h"
#include "update/screens/UpdateDialog.h"

namespace felt {

// What the web API has to say about one version.
struct VersionData {
    std::string m_title;
    std::string sub_title;
    std::string u_content;
    std::string warm_tips;

    void Fields(auto&& field) {
        field("m_title", m_title);
        field("sub_title", sub_title);
        field("u_content", u_content);
        field("warm_tips", warm_tips);
    }
};

struct UpdateWindData {
    int32_t flag = 0;  // 1 for success
    std::string msg;
    std::optional<VersionData> data;

    void Fields(auto&& field) {
        field("flag", flag);
        field("msg", msg);
        field("data", data);
    }
};

// The dialog that offers an update, with texts from the web API. When they cannot be had, it queues the step
// "RES_DETECT" and calls neither callback, so the game starts without the update.
class UpdateWindow final : public UpdateDialog {
public:
    enum class ErrCode { None = 0, DataError = -1, ParseEx = -2, DataNull = -3 };

    static UpdateWindow* Instance();

    // Returns at once; the dialog appears when the texts of version `verNum` have come.
    void ShowUpdateWindow(UpdateGameType updateType, int32_t verNum, Action callOK, Action callNo,
                          bool isCloseLoad, bool isForce);

    void ReqRemotelyVerInfo(int32_t verNum);

    // Fills `oWindData` only when the result is None.
    static ErrCode ParseVersionInfo(const std::string& verText, UpdateWindData& oWindData);

    void RefreshView(const UpdateParam& param, const VersionData& texts);
    void CreateWindow() override;

private:
    void OnReply(int32_t verNum, const std::string& text);
    void Retry(int32_t verNum);

    int reqCount = 0;
    UpdateParam updateParam;
    std::shared_ptr<ui::TextField> MainTitle;
    std::shared_ptr<ui::TextField> SubTitle;
    std::shared_ptr<ui::TextField> Content;
    std::shared_ptr<ui::TextField> WarmText;
};

}  // namespace felt
