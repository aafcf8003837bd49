#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/Texture.h"
#include "engine/web/WebRequest.h"

namespace felt {

// One picture from the web or from a file, shared by every loader that shows it. Main thread only.
class LoaderTextureData : public Object {
public:
    // The texture is null when the load failed.
    using LoadEnd = std::function<void(const std::shared_ptr<engine::Texture>&, const std::string& loadUrl)>;

    static constexpr std::string_view kFileScheme = "file://";

    explicit LoaderTextureData(std::string_view url);

    const std::string url;  // with slashes for backslashes
    bool isGlobal = false;  // survives a change of scene
    bool isCache = false;   // keeps a copy on disk

    // Calls back at once when the picture is there. Otherwise it starts a download, and the first one to
    // end answers everybody who is waiting.
    void LoadTexture(LoadEnd callback);

    // Nothing for a local file and for a name that is unfit for the cache: those are never written or
    // deleted. Urls with the same last segment share a file.
    std::optional<std::string> GetCachePath() const;

    void RemoveCache();

    // Destroys the texture, whoever still shows it.
    void Dispose();

private:
    void LoadTexture();
    void PeekAllLoadEndList();
    void Accept(const engine::WebRequest& answer, const std::string& requestUrl);
    std::optional<std::string> CachedFileUrl() const;
    std::string FormatFilePath(const std::string& fileUrl) const;
    void DeleteCacheFile() const;

    std::shared_ptr<engine::Texture> texture;
    std::string currentLoadUrl;
    std::deque<LoadEnd> onLoadEnds;
};

}  // namespace felt
