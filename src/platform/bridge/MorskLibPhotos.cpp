/*
 * Picks pictures and shares them. A gallery pick leaves its callback in `mGalleryCallback` until
 * the host's message arrives, while the desktop dialog loads the chosen file directly. A share
 * sends a local file to the host at once, but a web picture is first downloaded into the cache and
 * shared from there. The host's verdict on a share comes back later as text, and only a success is
 * raised to scripts.
 */
#include <fmt/core.h>

#include "base/Files.h"
#include "base/Text.h"
#include "core/AppConst.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Application.h"
#include "engine/system/Gallery.h"
#include "net/WebUtil.h"
#include "platform/ToScripts.h"
#include "platform/bridge/MorskLib.h"
#include "platform/device/LocalDialog.h"
#include "platform/host/Activity.h"
#include "presentation/CacheName.h"
#include "presentation/ImageUtil.h"
#include "resources/ResMgr.h"

namespace felt {
namespace {

using Loader = std::shared_ptr<engine::WebRequest>;

OpenFileName PictureDialog() {
    using namespace std::string_literals;
    // The usual look, a file and a folder that exist, and no change of the working folder.
    constexpr int32_t kFlags = 0x81808;

    OpenFileName record;
    record.structSize = sizeof(OpenFileName);
    // The suffix keeps the null character between the label and the pattern; a plain literal would
    // be cut off there and lose "*.png".
    record.filter = "图片(*.png)\0*.png"s;
    record.maxFile = 256;
    record.maxFileTitle = 64;
    // Windows expects backslashes here: "C:/Game/Data" becomes "C:\Game\Data".
    record.initialDir = Text::ReplaceAll(engine::Application::PackagedDataPath(), "/", "\\");
    record.title = "选择图片";
    record.flags = kFlags;
    return record;
}

// " 12 " gives 12. Text that is no integer, or a number too big for 32 bits such as 3000000000,
// gives 0, so 0 can also mean an unreadable code.
int32_t ParseCode(std::string_view text) {
    const auto code = Text::ParseInteger(Text::Trim(text));
    return code && std::in_range<int32_t>(*code) ? static_cast<int32_t>(*code) : 0;
}

}  // namespace

void MorskLib::GetGalleryImage(TextureCallback callback, bool bIsCrop) {
    engine::Gallery& gallery = engine::Gallery::Current();
    // Dropped before the permission check, so an earlier pick goes unanswered even if this one is
    // refused.
    mGalleryCallback = nullptr;
    if (gallery.CheckPermission() == engine::Gallery::Permission::Denied) {
        LogStream::Error("被拒绝访问！！！");
        if (gallery.CanOpenSettings()) gallery.OpenSettings();
        return;
    }

    // Stored before the picker opens, so that an answer finds it however soon it comes.
    mGalleryCallback = std::move(callback);
    const bool opened = Guarded([&] {
        Activity::Service("GetPhotoPickerInstance")->Call("OpenPhoto", {Owner().name, bIsCrop});
    });
    // Taking the callback out of the field means that a late message cannot answer it a second
    // time.
    if (!opened) ToScripts::Answer(std::exchange(mGalleryCallback, nullptr), nullptr);
}

void MorskLib::GalleryImageReceiver(const std::string& result) {
    // Emptied first, so each pick is answered at most once, and the callback may itself start a
    // new pick.
    TextureCallback callback = std::exchange(mGalleryCallback, nullptr);
    // The result is joined to the persistent folder below, so it has to be a bare file name and
    // not a path.
    if (result == "failure" || !Files::IsPlainName(result)) {
        LogStream::Message("获取照片失败");
        ToScripts::Answer(std::move(callback), nullptr);
    } else if (callback) {
        ComUtil::LoadLocalImage(Files::PathInside(engine::Application::PersistentDataPath(), result),
                                std::move(callback));
    }
}

void MorskLib::GetTexrture2DFromPath(TextureCallback callback) {
    OpenFileName record = PictureDialog();
    // A cancelled dialog and a host without one both end here.
    if (!Activity::OrElse(false, [&] { return LocalDialog::GetSaveFileName(record); })) return;

    LogStream::Message(fmt::format("Chose {} ({})", record.file, record.fileTitle));
    const auto show = [callback](const Loader& loader) {
        if (!loader || !loader->Error().empty()) return;
        ToScripts::Answer(callback, engine::Texture::Decode(loader->Bytes()));
    };
    ComUtil::Load("file://" + record.file, show, ComUtil::kPicture);
}

void MorskLib::SendSharePhotoByAndroid(const std::string& packageName, const std::string& imageUrl,
                                       const std::string& text, const std::string& deepLink,
                                       int32_t requestCode) {
    const PhotoShare share{packageName, text, deepLink, requestCode};
    const bool isRemote = imageUrl.starts_with("http://") || imageUrl.starts_with("https://");
    // Also catches the error that DownloadAndShare throws for an address without a usable file
    // name.
    Guarded([&] { isRemote ? DownloadAndShare(imageUrl, share) : ShareFile(imageUrl, share); });
}

void MorskLib::DownloadAndShare(const std::string& imageUrl, const PhotoShare& share) {
    const auto path = CachePathForUrl(imageUrl);
    if (!path) throw Error("cannot share {}: it does not end in a name that a picture may have", imageUrl);

    // Runs after this method has returned, so it holds its own copies of the path and the share.
    const auto downloaded = [this, path = *path, share](const Loader& loader) {
        if (!loader) return;
        if (!loader->Error().empty()) {
            LogStream::Message("--->>>MorskLib.SendSharePhotoByAndroid|error==" + loader->Error());
            return;
        }
        // A file already in the cache is kept and shared as it is.
        if (!Files::IsFile(path)) ResMgr::WriteAllBytes(path, loader->Bytes());
        ShareFile(path, share);
    };
    // WhileAlive ties the callback to this object, which may be destroyed before the download
    // ends.
    ComUtil::Load(Text::ReplaceAll(imageUrl, "\\", "/"), WhileAlive(this, downloaded), ComUtil::kPicture);
}

void MorskLib::ShareFile(const std::string& path, const PhotoShare& share) {
    // An empty package tells the host that no target app was found; JudgeHaveApp also answers
    // false when the host fails.
    const std::string package = JudgeHaveApp(share.packageName) ? share.packageName : "";
    Activity::Call("SendSharePhoto", {package, path, share.text, share.deepLink, share.requestCode});
}

void MorskLib::SendShareResult(const std::string& result) {
    const std::string line = "--->>>MorskLib.SendShareResult|result=" + result;
    LogStream::Message(line);
    std::vector<std::string> pieces = Text::Split(result, '$');
    // Empty pieces do not count: "success$12" leaves two pieces and gives the code 12, while
    // "success$" leaves one and is ignored. With more than two, the first is the verdict and the
    // last the code.
    std::erase(pieces, "");
    if (pieces.size() < 2) return;

    const bool succeeded = pieces.front() == "success";
    const int32_t code = ParseCode(pieces.back());
    LogStream::Message(fmt::format("{} isSuccess={} code={}", line, Text::FromBool(succeeded), code));
    if (succeeded) ToScripts::Raise("CSSendShareResultReceived", code);
}

}  // namespace felt
