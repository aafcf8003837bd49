/*
 * Keeps the list of loaded packages and turns names and urls into widgets and assets. Add reads a
 * description into items, builds each one on trial and only then lists the package. Later requests
 * go through FindItem to a WidgetBuilder for widgets or to Load for pictures, and Load keeps what
 * the loader gave.
 */
#include "ui/package/Package.h"

#include <algorithm>
#include <vector>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Within.h"
#include "engine/assets/BuiltIn.h"
#include "engine/frame/FrameLoop.h"
#include "ui/package/WidgetBuilder.h"

namespace felt::ui {
namespace {

using engine::AssetType;

constexpr int kFormatVersion = 1;

struct Description {
    int ui = 0;
    std::string name;
    std::vector<std::string> images;
    std::map<std::string, Value> components;

    void Fields(auto&& field) {
        field("ui", ui);
        field("name", name);
        field("images", images);
        field("components", components);
    }
};

std::vector<std::shared_ptr<Package>>& Packages() {
    static auto packages = [] {
        // Subscribed once, when the list is first used, so that the packages are let go at
        // Shutdown and not at static destruction.
        engine::FrameLoop::Subscribe(engine::FrameLoop::Phase::Shutdown, Package::RemoveAll);
        return std::vector<std::shared_ptr<Package>>();
    }();
    return packages;
}

std::shared_ptr<engine::Asset> LoadBuiltIn(const std::string& name, const std::string&, AssetType type) {
    return engine::BuiltIn::Load(name, type);
}

}  // namespace

std::shared_ptr<Package> Package::Add(const std::string& path, ResourceLoader loader) {
    if (auto known = Find(Files::FileName(path))) return known;
    const auto package = std::make_shared<Package>();
    package->mLoader = loader ? std::move(loader) : LoadBuiltIn;
    Within(fmt::format("UI package {}{}", path, kDescriptionSuffix), [&] { package->Read(path); });
    // Listed only after Read has succeeded, so a package that fails leaves no trace and can be
    // added again.
    return Packages().emplace_back(package);
}

std::shared_ptr<Package> Package::Find(std::string_view name) {
    const auto found = std::ranges::find_if(Packages(), [name](const auto& package) {
        return package->mName == name || package->mFileName == name;
    });
    return found == Packages().end() ? nullptr : *found;
}

void Package::Remove(std::string_view name) {
    // An unknown name gives null, which matches no entry.
    std::erase(Packages(), Find(name));
}

void Package::RemoveAll() {
    // The list is already empty when the old packages are released.
    std::exchange(Packages(), {});
}

std::shared_ptr<Widget> Package::CreateObject(std::string_view packageName, const std::string& itemName) {
    return CreateObjectFromUrl(fmt::format("{}{}/{}", kUrlPrefix, packageName, itemName));
}

std::shared_ptr<Widget> Package::CreateObjectFromUrl(std::string_view url) {
    // The item shares ownership of its package, which therefore outlasts the build even if it is
    // removed meanwhile.
    const Item item = FindItem(url);
    if (!item.package) return nullptr;
    return Within("UI package " + item.package->mName,
                  [&] { return WidgetBuilder(WidgetBuilder::Purpose::Use).Build(*item.package, item.name); });
}

std::shared_ptr<engine::Texture> Package::GetTextureFromUrl(std::string_view url) {
    const auto [package, name] = FindItem(url);
    // A component's url gives null here, since only pictures have none as their description.
    return package && package->mItems.at(name).IsNone() ? package->LoadTexture(name) : nullptr;
}

Package::Item Package::FindItem(std::string_view url) {
    if (!url.starts_with(kUrlPrefix)) return {};
    url.remove_prefix(kUrlPrefix.size());
    const size_t slash = url.find('/');
    if (slash == url.npos) return {};
    Item item{Find(url.substr(0, slash)), std::string(url.substr(slash + 1))};
    return item.package && item.package->HasItem(item.name) ? item : Item{};
}

void Package::Read(const std::string& path) {
    // An asset of another type becomes null in the cast and is reported like a missing one.
    const auto text = std::dynamic_pointer_cast<engine::TextAsset>(
        mLoader(path + std::string(kDescriptionSuffix), ".json", AssetType::Text));
    if (!text) throw Error("there is no such description");
    auto description = Json::ReadRecord<Description>(text->Text());
    if (description.ui != kFormatVersion) throw Error("it does not begin with {{\"ui\": {}", kFormatVersion);

    mFileName = Files::FileName(path);
    // The path `ui/Bag` gives the file name `Bag` and the folder `ui/`, which Load puts before
    // each item's name.
    mFolder = path.substr(0, path.size() - mFileName.size());
    mName = description.name.empty() ? mFileName : description.name;
    // This package is not listed yet, so whatever is found is another one.
    if (Find(mName)) throw Error("another package is named {}", mName);

    for (const std::string& image : description.images) mItems[image] = {};
    for (auto& [name, component] : description.components) {
        // A component must be a map, because an item without a description is taken for a picture.
        if (!component.Is(Value::Kind::Map)) throw Error("{} is not an object", name);
        if (!mItems.emplace(name, std::move(component)).second) throw Error("two items are named {}", name);
    }
    // Builds every item once and drops the result, so that a mistake shows when the package is
    // added and not at first use. Each item gets a new builder, and with it a new widget count.
    for (const auto& [name, item] : mItems) WidgetBuilder(WidgetBuilder::Purpose::Check).Build(*this, name);
}

template <class T>
std::shared_ptr<T> Package::Load(const std::string& name, const char* extension, AssetType type) {
    // The type is part of the key, so a picture and a sound may share a name.
    auto& kept = mAssets[{name, type}];
    // A failed load leaves null here, so the next request asks the loader again.
    if (!Exists(kept)) kept = std::dynamic_pointer_cast<T>(mLoader(mFolder + name, extension, type));
    if (!kept) LogStream::Error(fmt::format("UI package {}: {}{} is missing", mName, name, extension));
    return std::static_pointer_cast<T>(kept);
}

std::shared_ptr<engine::Texture> Package::LoadTexture(const std::string& name) {
    return Load<engine::Texture>(name, ".png", AssetType::Texture);
}

std::shared_ptr<engine::AudioClip> Package::LoadSound(const std::string& name) {
    return Load<engine::AudioClip>(name, ".wav", AssetType::AudioClip);
}

}  // namespace felt::ui
