#pragma once

#include <functional>
#include <memory>
#include <string>

#include "presentation/images/ScaleUtil.h"

namespace felt::ui {
class Component;
}

// Picking, uploading, saving and capturing pictures. What is stored or uploaded is a PNG whose longer side
// is at most 1024 pixels. Any callback may be null. Main thread only.
namespace felt::ComUtil {

using TextureCallback = std::function<void(const std::shared_ptr<engine::Texture>&)>;
using ReplyCallback = std::function<void(const std::string&)>;

// The reply to an upload; `msg` names the stored picture.
struct ImageData {
    int32_t flag = 0;
    std::string msg;

    void Fields(auto&& field) {
        field("flag", flag);
        field("msg", msg);
    }
};

// Lets the user pick a picture for the button's loader "icon", and keeps it in a file named after the
// button. The button's data becomes the picked path. The result is always false.
bool SelectLoaderGalleryImage(const std::shared_ptr<ui::Component>& button);

// Lets the user pick a picture and uploads it like PostImage. A cancelled pick gets no answer. The result
// is always false.
bool GetGalleryImage(const std::string& url, int32_t uid, int32_t imgetype, int32_t imgindex,
                     ReplyCallback callback);

// `callback` gets the server's reply, or the empty text on failure. By then the picture is in the image
// loader's disk cache, under the name that the reply gives it.
void PostImage(const std::shared_ptr<engine::Texture>& texture, const std::string& url, int32_t uid,
               int32_t imgetype, int32_t imgindex, ReplyCallback callback);

// Throws when the file cannot be written.
void SaveLocalImage(const std::shared_ptr<engine::Texture>& texture, const std::string& savePath);

// Empty when the file is no picture.
std::string GetGalleryImageBytesByPath(const std::string& path);

// These two run as routines of the window manager, and throw while there is none.

// `callback` gets null when the file is no picture.
void LoadLocalImage(const std::string& filePath, TextureCallback callback);

// Saves the screen, at its full size, as it is at the end of this frame. `callback` gets the file's path.
void ScreenCapture(ReplyCallback callback);

}  // namespace felt::ComUtil
