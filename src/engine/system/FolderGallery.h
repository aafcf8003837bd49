#pragma once

#include "engine/system/Gallery.h"

namespace felt::engine {

// The desktop's gallery: the folder in the setting `Gallery.folder`, absolute or relative to the built-in
// resources. Each pick takes its next picture by name, round and round; without any, the user cancels.
class FolderGallery : public Gallery {
public:
    Permission CheckPermission() override { return Permission::Granted; }
    bool CanOpenSettings() override { return false; }
    void OpenSettings() override {}
    void PickImage(PickCallback done) override;

private:
    size_t mPicks = 0;
};

}  // namespace felt::engine
