/*
 * Shows pictures from the web and from files through one table that maps a cleaned-up url to a
 * shared entry. LoadExternal finds or adds the entry and asks it for the texture, and LoadEnd
 * takes the answer if the loader still wants that url. The static methods change or empty the same
 * table, so they affect every loader that uses an entry.
 */
#include "presentation/images/UiLoaderExtension.h"

#include <unordered_map>

#include "base/Text.h"
#include "engine/frame/FrameLoop.h"
#include "presentation/images/LoaderTextureData.h"
#include "ui/package/Package.h"

namespace felt {
namespace {

using Entry = std::shared_ptr<LoaderTextureData>;
using Table = std::unordered_map<std::string, Entry>;

// The table is made on first use, and the same step subscribes its clearing at shutdown. The
// subscribed function calls back in here only later, when the table already exists.
Table& AllTextureDic() {
    using namespace engine;
    static Table mAllTextureDic = [] {
        FrameLoop::Subscribe(FrameLoop::Phase::Shutdown, [] { AllTextureDic().clear(); });
        return Table();
    }();
    return mAllTextureDic;
}

bool IsWebUrl(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// Without a question mark, find gives npos and substr keeps the whole text. "x\y.png?v=2" becomes
// "x/y.png".
std::string WithoutQuery(const std::string& url) {
    return Text::ReplaceAll(url.substr(0, url.find('?')), "\\", "/");
}

// A question mark in a url that is not from the web stays part of the key.
std::string KeyOf(const std::string& url) {
    return IsWebUrl(url) ? WithoutQuery(url) : Text::ReplaceAll(url, "\\", "/");
}

Entry Find(const std::string& key) {
    const auto found = AllTextureDic().find(key);
    return found == AllTextureDic().end() ? nullptr : found->second;
}

Entry FindOrAdd(const std::string& key) {
    // A new key first gets a null entry. The reference points into the table, so the next line
    // fills that very slot.
    Entry& entry = AllTextureDic()[key];
    if (!entry) entry = std::make_shared<LoaderTextureData>(key);
    return entry;
}

Entry FindWebEntry(const std::string& url) {
    return IsWebUrl(url) ? Find(KeyOf(url)) : nullptr;
}

}  // namespace

void UiLoaderExtension::Register() {
    SetExtension([] { return std::make_shared<UiLoaderExtension>(); });
}

void UiLoaderExtension::SetIsGlobl(bool value) {
    _isGlobl = value;
    if (const Entry entry = FindWebEntry(Url())) entry->isGlobal = value;
}

bool UiLoaderExtension::IsCache() const {
    const Entry entry = FindWebEntry(Url());
    return entry && entry->isCache;
}

void UiLoaderExtension::SetIsCache(bool value) {
    if (const Entry entry = FindWebEntry(Url())) entry->isCache = value;
}

void UiLoaderExtension::RemoveLoadData(const std::string& url, bool isRem) {
    // This pointer keeps the entry alive after the erase, for the RemoveCache below.
    const Entry entry = Find(WithoutQuery(url));
    if (!entry) return;
    AllTextureDic().erase(entry->url);
    if (entry->isCache || isRem) entry->RemoveCache();
}

void UiLoaderExtension::SetUrlGlobal(bool isGlobal, const std::string& url, bool isCache) {
    const Entry entry = isGlobal ? FindOrAdd(WithoutQuery(url)) : Find(WithoutQuery(url));
    if (!entry) return;
    entry->isGlobal = isGlobal;
    entry->isCache = isCache;
}

void UiLoaderExtension::JumpSceneCloseTexture(bool isAll) {
    // The table is swapped for an empty one first, so putting entries back or disposing of them
    // cannot disturb this loop. Of three entries with one global, one returns and two are disposed
    // of, unless isAll is set.
    for (const auto& [key, entry] : std::exchange(AllTextureDic(), {})) {
        if (entry->isGlobal && !isAll) {
            AllTextureDic().emplace(key, entry);
        } else {
            entry->Dispose();
        }
    }
    // Comes after the loop, when the old table and its references are gone.
    engine::Assets::UnloadUnused();
}

bool UiLoaderExtension::IsUIFile() const {
    return !Url().empty() && !Url().starts_with(ui::Package::kUrlPrefix);
}

void UiLoaderExtension::LoadCallBack(bool isShowDefIcon) {
    if (lcb) lcb(isShowDefIcon);
}

void UiLoaderExtension::Dispose() {
    // Dropped before the base class disposes, so that a load ending later has no function to call.
    lcb = nullptr;
    Loader::Dispose();
}

void UiLoaderExtension::LoadExternal() {
    if (!IsWebUrl(Url()) && !Url().starts_with(LoaderTextureData::kFileScheme)) return Loader::LoadExternal();
    FindOrAdd(KeyOf(Url()))->LoadTexture(Bind(this, &UiLoaderExtension::LoadEnd));
}

void UiLoaderExtension::LoadEnd(const std::shared_ptr<engine::Texture>& picture, const std::string& loadUrl) {
    // The url may have changed during the load, so the answer counts only if its key equals that
    // of the present url.
    const bool isWanted = picture && KeyOf(Url()) == loadUrl;
    // The late answer for an earlier url must not take away the picture of the present one.
    if (!isWanted && Exists(texture)) return;
    isWanted ? OnExternalLoadSuccess(picture) : OnExternalLoadFailed();
    LoadCallBack(!isWanted);
}

}  // namespace felt
