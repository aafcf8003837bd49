/*
 * Fetches one picture, from its copy on disk if caching is on and there is one, and hands it to
 * the waiting callbacks. The public LoadTexture queues the callback and either answers at once or
 * starts a request. When that ends, Accept checks and decodes the answer, and PeekAllLoadEndList
 * empties the queue whether or not a picture came of it. With caching on, a picture fresh from the
 * web is also written to disk for later requests.
 */
#include "presentation/images/LoaderTextureData.h"

#include <cstdio>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Text.h"
#include "core/log/Log.h"
#include "net/WebUtil.h"
#include "presentation/CacheName.h"
#include "resources/ResMgr.h"

namespace felt {
namespace {

std::shared_ptr<engine::Texture> PictureIn(const std::string& bytes) {
    try {
        // Bytes that are no picture become null, which Accept handles like an answer from the
        // wrong url.
        return engine::Texture::Decode(bytes);
    } catch (const Error&) {
        return nullptr;
    }
}

}  // namespace

LoaderTextureData::LoaderTextureData(std::string_view url) : url(Text::ReplaceAll(url, "\\", "/")) {}

void LoaderTextureData::LoadTexture(LoadEnd callback) {
    const auto self = Shared(this);  // a callback may drop this entry from the table
    onLoadEnds.push_back(std::move(callback));
    Exists(texture) ? PeekAllLoadEndList() : LoadTexture();
}

std::optional<std::string> LoaderTextureData::GetCachePath() const {
    return Text::Contains(url, kFileScheme) ? std::nullopt : CachePathForUrl(url);
}

void LoaderTextureData::RemoveCache() {
    // Goes by the path alone, so a copy is deleted even while isCache is off.
    DeleteCacheFile();
    Dispose();
    engine::Assets::UnloadUnused();
}

void LoaderTextureData::Dispose() {
    if (const auto shown = std::exchange(texture, nullptr)) shown->Destroy();
}

void LoaderTextureData::LoadTexture() {
    if (isCache) Log::Debug("LoadTexture|isCache url=" + url);
    const std::string requestUrl = CachedFileUrl().value_or(url);
    Log::Debug("LoadTexture   " + requestUrl);
    // Holding `self` keeps this object alive until the answer comes. The callbacks run after
    // Accept, which sets the texture, and before UnloadUnused, so that they can take the texture
    // up first.
    const auto show = [self = Shared(this), requestUrl](const std::shared_ptr<engine::WebRequest>& answer) {
        if (answer) Guarded([&] { self->Accept(*answer, requestUrl); });
        self->PeekAllLoadEndList();
        if (answer) answer->Dispose();
        engine::Assets::UnloadUnused();
    };
    ComUtil::Load(requestUrl, show, ComUtil::kPicture);
}

// A callback that asks again after a failure waits for its own download, not for this answer.
void LoaderTextureData::PeekAllLoadEndList() {
    for (const LoadEnd& callback : std::exchange(onLoadEnds, {})) {
        // The texture is looked at anew for each callback, since an earlier one may have disposed
        // of it.
        Guarded([&] { callback(Exists(texture) ? texture : nullptr, currentLoadUrl); });
    }
}

void LoaderTextureData::Accept(const engine::WebRequest& answer, const std::string& requestUrl) {
    // Set before any check, so that the callbacks get the url after a failure too.
    currentLoadUrl = url;
    if (!answer.Error().empty()) return LogStream::Message("--->>>LoadTexture|error:" + answer.Error());

    // The two differ only when CachedFileUrl supplied the request.
    const bool fromCache = requestUrl != url;
    const std::string answered = FormatFilePath(answer.Url());
    const std::string requested = FormatFilePath(requestUrl);
    const auto picture = answered == requested ? PictureIn(answer.Bytes()) : nullptr;
    if (!picture) {
        LogStream::Message(fmt::format("--->>>LoadTexture|reqUrl = {}, wwwUrl={}", answered, requested));
        if (fromCache) DeleteCacheFile();  // or it would stand in the way of every later download
        return;
    }

    texture = picture;
    // Reached only with bytes that could be decoded, so a broken answer is not kept. What was read
    // from the copy is not written back to it.
    if (const auto path = GetCachePath(); path && isCache && !fromCache) {
        ResMgr::WriteAllBytes(*path, answer.Bytes());
    }
}

std::optional<std::string> LoaderTextureData::CachedFileUrl() const {
    const auto path = isCache ? GetCachePath() : std::nullopt;
    if (!path || !Files::IsFile(*path)) return std::nullopt;
    return std::string(kFileScheme) + *path;
}

std::string LoaderTextureData::FormatFilePath(const std::string& fileUrl) const {
    return Text::ReplaceAll(CachedFileUrl().value_or(fileUrl), "file:///", kFileScheme);
}

void LoaderTextureData::DeleteCacheFile() const {
    if (const auto path = GetCachePath(); path && Files::IsFile(*path)) std::remove(path->c_str());
}

}  // namespace felt
