/*
 * Turns a description's boxes, given in pixels, into the regions that a renderer looks up by name.
 */
#include "engine/animation/Atlas.h"

#include "base/Json.h"
#include "base/Within.h"

namespace felt::engine {

Atlas::Atlas(const Value& description, std::shared_ptr<Texture> picture, float scale)
    : texture(std::move(picture)) {
    std::map<std::string, std::vector<float>> boxes;
    Within("regions", [&] { Json::FromValue(description["regions"].AsMap(), boxes); });
    const Vec2 whole(texture->Width(), texture->Height());
    for (const auto& [name, box] : boxes) {
        if (box.size() != 4) throw Error("the region \"{}\" is not [x, y, width, height]", name);
        const Vec2 size(box[2], box[3]);
        const Vec2 end = Vec2(box[0], box[1]) + size;
        if (box[0] < 0 || box[1] < 0 || size.x <= 0 || size.y <= 0 || end.x > whole.x || end.y > whole.y) {
            throw Error("the region \"{}\" is empty or outside the texture", name);
        }
        // Boxes count y down from the top and uv counts it up from the bottom: in a texture 100
        // pixels high, a box with y 10 and height 30 ends at 40, so its uv starts at 0.6 and is
        // 0.3 high.
        regions[name] = {{box[0] / whole.x, 1 - end.y / whole.y, size.x / whole.x, size.y / whole.y},
                         size / scale};
    }
}

}  // namespace felt::engine
