#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "ui/Widget.h"

namespace felt::ui {

// A set of components and pictures from one description, in the format of docs/ui.md. The widgets that it
// has made outlive its removal. Main thread only.
class Package : public Object {
public:
    // The description of the package at a path is the text asset at that path with this suffix.
    static constexpr std::string_view kDescriptionSuffix = "_ui";
    // The first four bytes of a description, `{"ui`, as a big-endian number.
    static constexpr uint32_t kSignature = 0x7B227569;
    // An item's url is this, the package's name, a slash and the item's name.
    static constexpr std::string_view kUrlPrefix = "ui://";

    // Gives the asset of that name, or null. The package never destroys what it gets.
    using ResourceLoader = std::function<std::shared_ptr<engine::Asset>(
        const std::string& name, const std::string& extension, engine::AssetType type)>;

    // Adds the package at a path, from the built-in resources when there is no loader; one that is there
    // already is only returned. Throws, naming it, when the description is missing or malformed. Pictures and
    // sounds are asked for when they are first needed.
    static std::shared_ptr<Package> Add(const std::string& path, ResourceLoader loader = nullptr);

    // By the name in its description or the last segment of its path; null when there is none.
    static std::shared_ptr<Package> Find(std::string_view name);
    static void Remove(std::string_view name);
    static void RemoveAll();

    // A new widget, named after the item. Null when there is no such package or item; throws when it needs an
    // item of another package that is not there.
    static std::shared_ptr<Widget> CreateObject(std::string_view packageName, const std::string& itemName);
    static std::shared_ptr<Widget> CreateObjectFromUrl(std::string_view url);

    // Null when the url names no picture that can be had.
    static std::shared_ptr<engine::Texture> GetTextureFromUrl(std::string_view url);

    const std::string& Name() const { return mName; }

private:
    friend class WidgetBuilder;

    struct Item {
        std::shared_ptr<Package> package;  // null when there is no such item
        std::string name;
    };

    static Item FindItem(std::string_view url);

    void Read(const std::string& path);
    bool HasItem(const std::string& name) const { return mItems.contains(name); }

    // Null, with an error line, when the loader has none.
    std::shared_ptr<engine::Texture> LoadTexture(const std::string& name);
    std::shared_ptr<engine::AudioClip> LoadSound(const std::string& name);
    template <class T>
    std::shared_ptr<T> Load(const std::string& name, const char* extension, engine::AssetType type);

    std::string mName;
    std::string mFileName;
    std::string mFolder;  // empty, or with a slash at its end
    ResourceLoader mLoader;
    std::map<std::string, Value> mItems;  // a picture's description is none
    std::map<std::pair<std::string, engine::AssetType>, std::shared_ptr<engine::Asset>> mAssets;
};

}  // namespace felt::ui
