// The half of HotUpdateRessMgr that compares file lists and puts the offers to the player.

#include "base/Text.h"
#include "core/AppConst.h"
#include "core/SystemUtil.h"
#include "core/log/Log.h"
#include "engine/system/Prefs.h"
#include "engine/web/WebRequest.h"
#include "net/WebUtil.h"
#include "resources/CompressHelper.h"
#include "update/lists/DoubtfulFiles.h"
#include "update/screens/LoadingUI.h"
#include "update/screens/UpdatePromptWind.h"
#include "update/screens/UpdateWindow.h"
#include "update/version/HotUpdateRessMgr.h"
#include "update/version/WholePackageLimits.h"

namespace felt {
namespace {

using namespace engine;
using Result = HotUpdateRessMgr::Result;
using Answer = std::shared_ptr<WebRequest>;

// The attempt count from which the remote list is asked of the spare storage.
constexpr int32_t kSpareRootFrom = 4;

// Enough of a bad answer to tell what it was.
constexpr size_t kLoggedAnswerBytes = 1024;

// A file list of some thousand entries, each with its assets' names, takes a few MiB; the same bound holds
// for its container and for the text inside.
constexpr ComUtil::ReplyLimit kFileList{32 << 20};

bool Succeeded(const Answer& answer) {
    return answer && answer->Error().empty();
}

Result NothingToDo(std::shared_ptr<VerInfo> localVer) {
    if (!localVer) throw Error("there is no local file list to compare");
    auto result = std::make_shared<HotUpdateRessMgr::DecompressionOrDownInfo>();
    result->comparisonInfo = std::make_shared<ComparisonInfo>();
    result->localVer = std::move(localVer);
    return result;
}

void CompareWithPackaged(HotUpdateRessMgr::DecompressionOrDownInfo& result, const std::string& text) {
    if (!Guarded([&] { result.remoteVer = VerInfo::Parse(text); })) return;
    const VerInfo& local = *result.localVer;
    const VerInfo& packaged = *result.remoteVer;
    if (local.CompareTo(packaged) != HotUpdateType::None || local.baleGameID < packaged.baleGameID) {
        result.comparisonInfo = VerInfo::ComparisonVer(local, &packaged, true);
    }
}

// Null when it does not read.
std::shared_ptr<VerInfo> ReadRemoteList(const std::string& container) {
    std::string text;
    try {
        text = CompressHelper::DecompressBytesLZMA(container, kFileList.bytes);
        return VerInfo::Parse(text);
    } catch (const std::exception& error) {
        // The text as it came out of its container, if it did: the container's own bytes say nothing.
        Log::Error(fmt::format("远程文件解析失败：text={} ({} bytes decoded from {})",
                               Text::ValidUtf8(text.substr(0, kLoggedAnswerBytes)), text.size(),
                               container.size()));
        Log::Warning(error.what());
        return nullptr;
    }
}

void PutOff(const Result& result, const HotUpdateRessMgr::ResultCallback& goOn) {
    result->isPutOff = true;
    if (result->comparisonInfo) result->comparisonInfo->needDecompressionList.clear();
    if (goOn) goOn(result);
}

}  // namespace

void HotUpdateRessMgr::GetDecompressionTaskList(std::shared_ptr<VerInfo> localVer, ResultCallback callBack) {
    const Result result = NothingToDo(std::move(localVer));
    const std::string address = AppConst::SourceResPathUrl() + "/" + result->localVer->FileName();
    const auto compare = [result, callBack](const Answer& answer) {
        if (Succeeded(answer)) CompareWithPackaged(*result, answer->Bytes());
        if (callBack) callBack(result);
    };
    ComUtil::Load(address, compare, kFileList);
}

void HotUpdateRessMgr::RenewHeldList(Action done) {
    const auto adopt = [this, done](const Answer& answer) {
        const auto stored = Succeeded(answer) ? ReadRemoteList(answer->Bytes()) : nullptr;
        if (stored && !stored->files.empty()) Guarded([&] { AdoptEntries(*stored); });
        done();
    };
    ComUtil::Load(HeldVersion()->ResUrl() + "/" + verInfo->FileName(), adopt, kFileList);
}

void HotUpdateRessMgr::AdoptEntries(const VerInfo& stored) {
    DecompressionOrDownInfo device;
    device.localVer = GetLocalVerInfo();
    ABInfo::List changed = stored.files;
    std::erase_if(changed, [&](const auto& entry) {
        const auto held = device.localVer->GetABDownLoadInfo(entry->fileName);
        return held && held->sha1 == entry->sha1;
    });
    DoubtfulFiles::AddCarried(changed);
    device.localVer->files = stored.files;
    verInfo = device.localVer;
    Save(device, false, false);
}

void HotUpdateRessMgr::GetDownList(std::shared_ptr<VerInfo> localVer, ResultCallback callBack,
                                   ResultCallback cancelCallback) {
    FetchRemoteList(
        {nullptr, NothingToDo(std::move(localVer)), std::move(callBack), std::move(cancelCallback)});
}

void HotUpdateRessMgr::FetchRemoteList(Offer offer) {
    offer.version = downLoadInfo;
    if (!offer.version) {
        if (offer.goAhead) offer.goAhead(offer.result);
        return;
    }
    const std::string root =
        LoadNum++ < kSpareRootFrom ? offer.version->ResUrl() : offer.version->ResOriginalURL();
    const auto compare = [this, offer](const Answer& answer) {
        if (!Succeeded(answer)) return AskToFetchAgain(offer);
        LoadNum = 0;
        DecompressionOrDownInfo& result = *offer.result;
        result.remoteVer = ReadRemoteList(answer->Bytes());
        if (!result.remoteVer) return AskToFetchAgain(offer);

        result.comparisonInfo = VerInfo::ComparisonVer(*result.localVer, result.remoteVer.get(), false);
        if (!offer.goAhead) return;
        updateGameType == UpdateGameType::WholePackage ? OfferWholePackage(offer) : OfferDownload(offer);
    };
    ComUtil::Load(root + "/" + offer.result->localVer->FileName(), compare, kFileList);
}

void HotUpdateRessMgr::AskToFetchAgain(Offer offer) {
    UpdatePromptWind::Instance()->ShowFailure(UpdateGameType::LoadError, false, [this, offer] {
        LoadingUI::Instance()->ShowCheckingStep("CheckUpdates");
        FetchRemoteList(offer);
    });
}

void HotUpdateRessMgr::OfferWholePackage(const Offer& offer) {
    const auto reply = allinfo ? allinfo : std::make_shared<RemotelyVersionInfo>();
    const auto verdict = WholePackageLimits(*reply, *offer.version).Decide();
    Prefs::Save();
    if (verdict == WholePackageLimits::Verdict::HeldBack) return PutOff(offer.result, offer.putOff);

    const bool forced = mIsWholeForce = verdict == WholePackageLimits::Verdict::Forced;
    const PhpUpdateGameType reported = GetPhpUpdateGameType(UpdateGameType::WholePackage, forced);
    const auto accept = [this, offer, reported] {
        HotUpdateDick(kAccepted, reported);
        offer.goAhead(offer.result);
    };
    const auto decline = [this, offer, reported, forced] {
        HotUpdateDick(kDeclined, reported);
        forced ? ComUtil::QuitGame() : PutOff(offer.result, offer.putOff);
    };
    UpdateWindow::Instance()->ShowUpdateWindow(UpdateGameType::WholePackage, offer.version->version_num,
                                               accept, decline, true, forced);
}

void HotUpdateRessMgr::OfferDownload(const Offer& offer) {
    if (offer.result->comparisonInfo->needDecompressionList.empty()) return offer.goAhead(offer.result);
    if (updateGameType == UpdateGameType::Silent) {
        HotUpdateDick(kAccepted, PhpUpdateGameType::Silent);
        return offer.goAhead(offer.result);
    }

    // An optional update that was begun may have left a mix of two versions, so it must be finished.
    if (updateGameType == UpdateGameType::Optional && Prefs::GetInt(Optional_Type_Key) == 1) {
        updateGameType = UpdateGameType::Increment;
    }

    const bool optional = updateGameType == UpdateGameType::Optional;
    const PhpUpdateGameType reported = optional ? PhpUpdateGameType::Optional : PhpUpdateGameType::Increment;
    const auto accept = [this, offer, reported, optional] {
        if (optional) {
            Prefs::SetInt(Optional_Type_Key, 1);
            Prefs::Save();
        }
        offer.goAhead(offer.result);
        HotUpdateDick(kAccepted, reported);
    };
    const auto decline = [this, offer, reported, optional] {
        HotUpdateDick(kDeclined, reported);
        optional ? PutOff(offer.result, offer.goAhead) : ComUtil::QuitGame();
    };
    UpdateWindow::Instance()->ShowUpdateWindow(updateGameType, offer.version->version_num, accept, decline,
                                               true, true);
}

void HotUpdateRessMgr::ShowLoadResErr(Action callBack) {
    UpdatePromptWind::Instance()->ShowFailure(UpdateGameType::Error, false, [callBack] {
        LoadingUI::Instance()->ShowCheckingStep("GetVersion");
        if (callBack) callBack();
    });
}

}  // namespace felt
