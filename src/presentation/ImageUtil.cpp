/*
 * Moves pictures between the gallery, files, the server and the screen, writing and sending them
 * as PNG. GetGalleryImage and PostImage share Upload and ReplyHandler, which stores the sent PNG
 * under the name in the reply before it passes the reply on. LoadLocalImage and ScreenCapture
 * start routines on the window manager, which can span several frames.
 */
#include "presentation/ImageUtil.h"

#include "base/Files.h"
#include "base/Json.h"
#include "core/AppConst.h"
#include "core/log/Log.h"
#include "engine/frame/Time.h"
#include "engine/graphics/Display.h"
#include "engine/system/Gallery.h"
#include "net/WebUtil.h"
#include "presentation/CacheName.h"
#include "presentation/UIMgr.h"
#include "presentation/images/UiLoaderExtension.h"
#include "resources/ResMgr.h"
#include "ui/Component.h"

namespace felt::ComUtil {
namespace {

using namespace engine;

// Where an upload goes, and what it says about the picture.
struct Destination {
    std::string url;
    int32_t uid;
    int32_t imgetype;
    int32_t imgindex;
};

// The size limit in the header rests on this copy: gallery picks, uploads and SaveLocalImage all
// encode through it.
std::string PngOfCopy(const std::shared_ptr<Texture>& texture) {
    return duplicateTexture(texture)->EncodePng();
}

// False when the user has refused access and cannot be shown where to allow it.
bool PickFromGallery(std::function<void(const std::string& path)> picked) {
    Gallery& gallery = Gallery::Current();
    // Any state but Denied goes on to the picker.
    if (gallery.CheckPermission() != Gallery::Permission::Denied) {
        gallery.PickImage([picked = std::move(picked)](const std::optional<std::string>& path) {
            if (path) picked(*path);
        });
        return true;
    }
    Log::Warning("被拒绝访问！！！");
    if (!gallery.CanOpenSettings()) return false;
    gallery.OpenSettings();
    // True here means only that the settings were opened: `picked` is dropped, and the user has to
    // start the pick again.
    return true;
}

void ShowOnButton(ui::Component& button, const std::string& path) {
    const std::string png = GetGalleryImageBytesByPath(path);
    // A file that gives no picture leaves the button as it was.
    if (png.empty()) return;

    // A button named "head" keeps its picture in "head.png", so a new pick overwrites the last
    // one, and buttons of the same name share a file.
    const std::string file = Files::PathInside(AppConst::AppExternalDataPath(), button.name + ".png");
    Log::Warning("获取图片  " + path);
    ResMgr::WriteAllBytes(file, png);
    Log::Warning(file);

    const auto icon = button.RequireChild<UiLoaderExtension>("icon");
    const std::string url = "file://" + file;
    // The URL is the same at each pick, so a loader could go on showing the earlier picture.
    // Emptying the URL and removing the data loaded under it make the last SetUrl read the new
    // file.
    icon->SetIsCache(false);
    icon->SetUrl("");
    UiLoaderExtension::RemoveLoadData(url, true);
    icon->SetUrl(url);
    button.data = path;
}

void CacheUnderRepliedName(const std::string& reply, const std::string& png) {
    // The name comes from the server, so CachePathFor has to accept it; a refused name only skips
    // the storing.
    if (const auto path = CachePathFor(Json::ReadRecord<ImageData>(reply).msg)) {
        ResMgr::WriteAllBytes(*path, png);
    }
}

ReplyCallback ReplyHandler(std::string png, ReplyCallback callback) {
    return [png = std::move(png), callback = std::move(callback)](const std::string& reply) {
        // Without a callback the picture is not stored either.
        if (!callback) return;
        // Guarded keeps a malformed reply or a failed write from stopping the callback, which gets
        // the reply in any case.
        if (!reply.empty()) Guarded([&] { CacheUnderRepliedName(reply, png); });
        callback(reply);
    };
}

void Upload(const Destination& to, const std::string& png, ReplyCallback onReply) {
    const auto form = std::make_shared<WebForm>();
    form->AddField("m", "Client");
    form->AddField("a", "uploadUserImg");
    form->AddField("uid", std::to_string(to.uid));
    // The form's field is "imgtype", although the member is spelled `imgetype`.
    form->AddField("imgtype", std::to_string(to.imgetype));
    form->AddField("imgindex", std::to_string(to.imgindex));
    form->AddBinaryData("image", png, "image.png", "image/png");
    RequestText(to.url, form, WithoutError(std::move(onReply)), kWebTimeout, kUploadAnswer);
}

Routine LoadFileImage(std::string filePath, TextureCallback callback) {
    if (!filePath.empty()) Log::Debug("LoadFileImage|filePath====" + filePath);
    const auto request = WebRequest::Get("file://" + filePath);
    request->SetBodyLimit(kPicture.bytes);
    co_await request->SendAndWait();

    std::shared_ptr<Texture> texture;
    std::string error = request->Error();
    // A decoding failure becomes error text like a failed read, so the callback still runs, with
    // null.
    try {
        if (error.empty()) texture = Texture::Decode(request->Bytes());
    } catch (const Error& failure) {
        error = failure.what();
    }
    if (callback) callback(texture);
    if (!texture) Log::Warning("LoadImage>>>www.error:" + error);
}

Routine CaptureToFile(ReplyCallback callback) {
    // The capture waits until the frame is complete; encoding and writing then wait for the next
    // frame, apart from the capture.
    co_await WaitEndOfFrame();
    const auto screen = Display::Capture();
    co_await NextFrame();

    // The clock, to seven significant digits, names the file: 12345.678 gives
    // "Screenshot_12345.68.png".
    const std::string path = fmt::format("{}/Screenshot/Screenshot_{:.7g}.png",
                                         AppConst::AppExternalDataPath(), static_cast<float>(Time::Now()));
    ResMgr::WriteAllBytes(path, screen->EncodeOpaquePng());
    if (callback) callback(path);
}

}  // namespace

bool SelectLoaderGalleryImage(const std::shared_ptr<ui::Component>& button) {
    if (!Exists(button)) return false;
    // The pick may end after the button is gone; WhileAlive guards the raw pointer that the
    // handler holds.
    PickFromGallery(WhileAlive(
        button.get(), [target = button.get()](const std::string& path) { ShowOnButton(*target, path); }));
    return false;
}

bool GetGalleryImage(const std::string& url, int32_t uid, int32_t imgetype, int32_t imgindex,
                     ReplyCallback callback) {
    // The handler keeps its own copies, because the pick can end after this call has returned.
    // `callback` is copied, not moved, as it is used again below.
    const auto upload = [to = Destination{url, uid, imgetype, imgindex}, callback](const std::string& path) {
        if (const std::string png = GetGalleryImageBytesByPath(path); !png.empty()) {
            Upload(to, png, ReplyHandler(png, callback));
        } else if (callback) {
            callback("");
        }
    };
    // False means that `upload` was never handed to the picker, so this is the only answer the
    // callback gets.
    if (!PickFromGallery(upload) && callback) callback("");
    return false;
}

void PostImage(const std::shared_ptr<Texture>& texture, const std::string& url, int32_t uid, int32_t imgetype,
               int32_t imgindex, ReplyCallback callback) {
    Log::Debug("PostImage===url=" + url);
    Log::LogFormat("PostImage===uid={}", uid);
    Log::LogFormat("PostImage===imgetype={}", imgetype);
    Log::LogFormat("PostImage===imgindex={}", imgindex);

    // Encoded before the call returns, so the upload no longer depends on the texture. The same
    // bytes are sent and later stored.
    const std::string png = PngOfCopy(texture);
    const auto onReply = [handle = ReplyHandler(png, std::move(callback))](const std::string& reply) {
        Log::Debug("PostImage======Resp");
        if (!reply.empty()) Log::Debug("PostImage======RespStr=" + reply);
        handle(reply);
    };
    Upload({url, uid, imgetype, imgindex}, png, onReply);
}

void SaveLocalImage(const std::shared_ptr<Texture>& texture, const std::string& savePath) {
    ResMgr::WriteAllBytes(savePath, PngOfCopy(texture));
    Log::Warning("获取图片  " + savePath);
}

std::string GetGalleryImageBytesByPath(const std::string& path) {
    try {
        // Reading and decoding share one handler, so an unreadable file also gives the empty text.
        return PngOfCopy(Texture::Decode(Files::Read(path)));
    } catch (const Error&) {
        Log::Debug("Couldn't load texture from " + path);
        return {};
    }
}

void LoadLocalImage(const std::string& filePath, TextureCallback callback) {
    UIMgr::Require().StartRoutine(LoadFileImage(filePath, std::move(callback)));
}

void ScreenCapture(ReplyCallback callback) {
    UIMgr::Require().StartRoutine(CaptureToFile(std::move(callback)));
}

}  // namespace felt::ComUtil
