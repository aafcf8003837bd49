/*
 * Turns a url into the texture that the base image draws. SetUrl clears the old picture, then
 * fetches a package's picture itself or leaves the url to LoadExternal, and the result arrives
 * through Show, where null means failure.
 */
#include "ui/widgets/Loader.h"

#include "engine/assets/BuiltIn.h"
#include "ui/package/Package.h"

namespace felt::ui {
namespace {

Loader::Factory sExtension;

}  // namespace

void Loader::SetExtension(Factory factory) {
    sExtension = std::move(factory);
}

std::shared_ptr<Loader> Loader::Create() {
    return sExtension ? sExtension() : std::make_shared<Loader>();
}

void Loader::SetUrl(std::string url) {
    // The same url does not load again, even after a failure; setting the empty one in between
    // makes it.
    if (url == mUrl) return;
    mUrl = std::move(url);
    texture = nullptr;
    mFailed = false;
    if (mUrl.starts_with(Package::kUrlPrefix)) {
        Show(Package::GetTextureFromUrl(mUrl));
    } else if (!mUrl.empty()) {
        // Keeps this loader alive if an override of LoadExternal leads to its last other owner
        // letting go.
        const auto self = Shared(this);
        LoadExternal();
    }
}

void Loader::LoadExternal() {
    Show(std::static_pointer_cast<engine::Texture>(engine::BuiltIn::Load(mUrl, engine::AssetType::Texture)));
}

void Loader::Show(std::shared_ptr<engine::Texture> picture) {
    mFailed = !picture;
    texture = std::move(picture);
}

}  // namespace felt::ui
