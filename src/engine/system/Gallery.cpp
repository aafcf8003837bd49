/*
 * Holds the one gallery the engine uses, and makes it on the first request unless one has been set
 * before.
 */
#include "engine/system/Gallery.h"

#include "engine/system/FolderGallery.h"

namespace felt::engine {
namespace {

std::shared_ptr<Gallery> sCurrent;

}  // namespace

Gallery& Gallery::Current() {
    if (!sCurrent) sCurrent = std::make_shared<FolderGallery>();
    return *sCurrent;
}

void Gallery::SetCurrent(std::shared_ptr<Gallery> gallery) {
    sCurrent = std::move(gallery);
}

}  // namespace felt::engine
