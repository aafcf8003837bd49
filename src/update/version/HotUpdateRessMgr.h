#pragma once

#include <functional>

#include "base/Files.h"

#include "update/lists/VerInfo.h"
#include "update/version/RemotelyVersionInfo.h"

namespace felt {

// Asks the server which version this device should have, works out what to unpack or download for it,
// asks the player where that is called for, and keeps the device's file list. The entrance scene drives
// it step by step. Any callback may be empty. Main thread only.
class HotUpdateRessMgr : public Object {
public:
    using RemotelyInfo = RemotelyVersionInfo::RemotelyInfo;
    using Action = std::function<void()>;

    // What a comparison of the device's list with another one came to.
    class DecompressionOrDownInfo : public Object {
    public:
        std::shared_ptr<ComparisonInfo> comparisonInfo;
        std::shared_ptr<VerInfo> remoteVer;  // the packaged or the remote list; null when it was not read
        std::shared_ptr<VerInfo> localVer;
        bool isPutOff = false;  // the comparison lists nothing because its offer was declined or held back
    };

    using Result = std::shared_ptr<DecompressionOrDownInfo>;
    using ResultCallback = std::function<void(const Result&)>;

    // The types of an update report.
    static constexpr int32_t kPromptShown = 61;
    static constexpr int32_t kAccepted = 62;
    static constexpr int32_t kDeclined = 63;

    static inline int32_t Max_Request_Count = 2;

    // Preference keys.
    static inline std::string CHANEL_TYPE_KEY = "CHANEL_TYPE_KEY";
    static inline std::string Optional_Type_Key = "Optional_Type_Key";
    static inline std::string Pop_Last_Version = "Pop_Last_Version";
    static inline std::string Pop_Last_Time = "Pop_Last_Time";
    static inline std::string Pop_Day_Times = "Pop_Day_Times";
    static inline std::string Pop_Total_Times = "Pop_Total_Times";
    static inline std::string Last_Remote_Time = "Last_Remote_Time";
    static inline std::string Language = "Language";

    std::shared_ptr<VerInfo> verInfo;              // the device's current list
    int32_t varNum = 0;                            // the version number that the last request named
    bool IsWhitelist = false;                      // for the scripts
    bool isInGame = false;                         // the entrance scene runs again from inside the game
    bool IsUpdateServerNode = false;               // a reply's addresses have been applied
    std::shared_ptr<RemotelyVersionInfo> allinfo;  // the last reply that could be read
    std::shared_ptr<RemotelyInfo> downLoadInfo;    // the offer that was chosen from it
    UpdateGameType updateGameType = UpdateGameType::None;
    bool IsVersionInfo = false;  // for the scripts

    // The main web domain starts as the build's setting, and each request takes the configuration's.
    HotUpdateRessMgr();

    static HotUpdateRessMgr* Instance();

    bool IsWholeForce() const { return mIsWholeForce; }

    // The version request. The last attempt goes to the spare server. `callBack` runs once `verInfo` is
    // current, whether or not a server answered.
    void Init(Action callBack, bool isRetry = false);

    // Applies a reply: -1 when it is unusable, 0 when it offers nothing, else the update type.
    int32_t ParseVersionInfo(const std::string& verText);

    // The same for a reply that reached the scripts another way.
    void LoginUpdate(const std::function<void(int32_t)>& callback, const std::string& message);

    // Asks only for the server addresses. `callback` is not called when no answer comes.
    void UpdateServerNodes(std::function<void(bool)> callback, bool isShowLoad);

    // The list in the persistent folder; an empty one of version "0.0.0" when there is none that reads.
    std::shared_ptr<VerInfo> GetLocalVerInfo() const;
    void RefreshLocalVerInfo(const Action& callBack = {});

    // The version that the device holds, as an offer whose roots serve its files.
    std::shared_ptr<RemotelyInfo> HeldVersion() const;

    // Gives the device's list the entries that the storage now has for the held version, and notes the files
    // that change as doubtful. `done` follows whether or not that list could be had. Needs `verInfo`.
    void RenewHeldList(Action done);

    // Compares with the installed app's list.
    void GetDecompressionTaskList(std::shared_ptr<VerInfo> localVer, ResultCallback callBack);

    // Compares with the list of `downLoadInfo`, which is fetched until it reads, and makes the offer.
    // `callBack` means go ahead with what is listed; `cancelCallback` that a whole package was put off.
    void GetDownList(std::shared_ptr<VerInfo> localVer, ResultCallback callBack,
                     ResultCallback cancelCallback);

    // Replaces the persistent list in one step; throws when it cannot. With `saveVer` the device takes the
    // other list's version, and with `bIsDownFile` too the number of `downLoadInfo`.
    void Save(DecompressionOrDownInfo& info, bool saveVer, bool bIsDownFile);

    // The save after each file of a download, as Save without a version. The list outlasts a power cut from
    // the folder's next sync on: the next file's, which must be durable before the list names that file
    // anyway, or the one before a doubtful note forgets it.
    void SaveAfterFile(DecompressionOrDownInfo& info);

    // Sends an update report.
    void HotUpdateDick(int32_t type, PhpUpdateGameType updateType, int64_t uid = 0);

    PhpUpdateGameType GetPhpUpdateGameType(UpdateGameType gameType, bool isForce) const;
    PhpUpdateGameType GetCurPhpUpdateGameType() const;

    static void AddPlayerPrefsCount(const std::string& key);
    static int64_t GetTimeStamp();

    // Says that the version could not be had; the prompt's one button calls `callBack`.
    void ShowLoadResErr(Action callBack);

private:
    // One call of GetDownList, on its way through fetches and prompts.
    struct Offer {
        std::shared_ptr<RemotelyInfo> version;
        Result result;
        ResultCallback goAhead;
        ResultCallback putOff;
    };

    void OnVersionReply(const std::string& url, const std::string& text, const std::string& error,
                        const Action& callBack);
    bool ReadReply(const std::string& text);
    bool ApplyAddresses();

    void Write(DecompressionOrDownInfo& info, bool saveVer, bool bIsDownFile, Files::FolderSync folderSync);

    void AdoptEntries(const VerInfo& stored);
    void FetchRemoteList(Offer offer);
    void AskToFetchAgain(Offer offer);
    void OfferWholePackage(const Offer& offer);
    void OfferDownload(const Offer& offer);

    std::string Domain;
    bool mIsWholeForce = false;
    int32_t LoadNum = 0;  // attempts; the fetch of the remote list counts on from the version request
};

}  // namespace felt
