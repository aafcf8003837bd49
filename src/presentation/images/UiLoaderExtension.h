#pragma once

#include <memory>
#include <string>

#include "base/Delegate.h"
#include "ui/widgets/Loader.h"

namespace felt {

// Told after each load from the web or from a file; true when it failed.
using LoadedCallBack = Delegate<void(bool isShowDefIcon)>;

// The app's loader class. It shows "http://", "https://" and "file://" urls from one shared texture each,
// with an optional copy on disk. The query of a web url is neither sent nor told apart. Main thread only.
class UiLoaderExtension : public ui::Loader {
public:
    LoadedCallBack lcb;

    // From now on every loader that the toolkit creates is one of these.
    static void Register();

    // Whether the picture survives a change of scene, and whether it is kept on disk. Both reach only the
    // picture of the web url that the loader has at that moment.
    bool IsGlobl() const { return _isGlobl; }
    void SetIsGlobl(bool value);
    bool IsCache() const;
    void SetIsCache(bool value);

    // Forgets a picture. When it caches, or with `isRem`, its texture and its cache file go too.
    static void RemoveLoadData(const std::string& url, bool isRem = false);

    // Sets both flags of a picture; of one that nobody has asked for yet, only when `isGlobal`.
    static void SetUrlGlobal(bool isGlobal, const std::string& url, bool isCache = false);

    // Destroys and forgets the pictures that are not global, or all.
    static void JumpSceneCloseTexture(bool isAll = false);

    // True when there is a url and it is not a package's.
    bool IsUIFile() const;
    void LoadCallBack(bool isShowDefIcon);

    void Dispose() override;

protected:
    void LoadExternal() override;

private:
    void LoadEnd(const std::shared_ptr<engine::Texture>& picture, const std::string& loadUrl);

    bool _isGlobl = false;
};

}  // namespace felt
