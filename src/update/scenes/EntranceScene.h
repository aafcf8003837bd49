#pragma once

#include "core/SceneBase.h"
#include "update/version/HotUpdateRessMgr.h"

namespace felt {

// The logical scene "entrance": the hot update as a chain of step events on the scene manager, each queued
// when the step before it is done.
//
//   version request -> INITHOTUPDATA      unpack what the installed app carries
//                   -> CHECHINSTALLATION  remote list, offer, downloads
//                   -> RES_DETECT         fetch files that are missing
//                   -> CHECKDOWN          load the script bundles
//                   -> LOADLUAFINISHED -> StartGame
//
// The scripts may enter it again with the name of a step. The chain then ends in a prompt to restart when
// anything was downloaded, and otherwise hands back to them.
class EntranceScene : public SceneBase {
public:
    void OnInit(const Value& param) override;
    void OnEnter() override;
    void OnLeave() override;
    void OnHandler(const std::shared_ptr<EventData>& ev) override;

    void DownLoadApk() {}

    // With `delAllFile`, deletes the persistent data folder and forgets the saved version number.
    static void DeleteAllKey(bool delAllFile);

private:
    using Result = HotUpdateRessMgr::Result;

    void InitHotFixed();
    void InstallationApp();
    void DownLoadFile();
    void DetectFile();
    void CheckDown();
    void LoadLua();
    bool CanRefetchScripts() const;
    void OnScriptsFailed();
    void StartGame();

    static void Unpack(const Result& result);
    void OnOfferSettled(const Result& result);
    static void Download(const Result& result);
    static void RestoreFiles();
    void AttachSteps();
    void DetachSteps();

    static void InstallationFailue(const std::string& taskName, const std::string& info);
    static void DownLoadFailue(const std::string& taskName, const std::string& info);

    const std::vector<std::string> mNeedLoadLuaAb = {"BindingScripts", "DuRuzedeve"};
    std::string inSceneEvent;     // the step that the scripts asked for; cleared when nothing is downloaded
    bool mScriptsFailed = false;  // by the script loading under way
    bool mScriptsRefetched = false;  // once in a start, so that a bundle which never opens ends in the prompt
};

}  // namespace felt
