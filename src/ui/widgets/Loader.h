#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/widgets/Image.h"

namespace felt::ui {

// An image that shows whatever its url names: a package's picture, or what LoadExternal finds.
class Loader : public Image {
public:
    using Factory = std::function<std::shared_ptr<Loader>()>;

    Loader() { keepAspect = true; }

    // From now on every loader that the toolkit creates comes from `factory`; null goes back to this class.
    static void SetExtension(Factory factory);
    static std::shared_ptr<Loader> Create();

    const std::string& Url() const { return mUrl; }
    // A different url drops the picture and starts to load; the empty one only drops it.
    void SetUrl(std::string url);

    // The error state: the url's picture could not be had, and nothing is shown.
    bool HasFailed() const { return mFailed; }

protected:
    // For a url that is not a package's. It ends, then or later, in one of the two calls below. This one
    // takes the url for the path of a built-in resource.
    virtual void LoadExternal();
    void OnExternalLoadSuccess(std::shared_ptr<engine::Texture> picture) { Show(std::move(picture)); }
    void OnExternalLoadFailed() { Show(nullptr); }

private:
    void Show(std::shared_ptr<engine::Texture> picture);

    std::string mUrl;
    bool mFailed = false;
};

}  // namespace felt::ui
