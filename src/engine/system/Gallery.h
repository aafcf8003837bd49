#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace felt::engine {

// The device's pictures. Main thread only.
class Gallery {
public:
    enum class Permission { Denied, Granted, ShouldAsk };

    // Gets the path of the picture, or nothing when the user cancels.
    using PickCallback = std::function<void(const std::optional<std::string>& path)>;

    // A FolderGallery until another is set.
    static Gallery& Current();
    static void SetCurrent(std::shared_ptr<Gallery> gallery);

    virtual ~Gallery() = default;

    // To read and to write.
    virtual Permission CheckPermission() = 0;

    // The page of the system's settings on which the user can grant the permission.
    virtual bool CanOpenSettings() = 0;
    virtual void OpenSettings() = 0;

    // Lets the user pick one image of any kind and size. `done` runs once, in a later frame.
    virtual void PickImage(PickCallback done) = 0;
};

}  // namespace felt::engine
