#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/Value.h"
#include "engine/graphics/Texture.h"

namespace felt::engine {

// Named pictures in one texture.
struct Atlas {
    struct Region {
        Rect uv;    // from the texture's bottom left
        Vec2 size;  // in the pixels of the rig that shows it
    };

    // `scale` is how many of the texture's pixels make one of the rig's. Throws when malformed.
    Atlas(const Value& description, std::shared_ptr<Texture> texture, float scale);

    std::shared_ptr<Texture> texture;
    std::map<std::string, Region> regions;
};

}  // namespace felt::engine
