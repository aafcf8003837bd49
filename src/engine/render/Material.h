#pragma once

#include <memory>
#include <string_view>

#include "base/Error.h"
#include "engine/graphics/Canvas.h"

namespace felt::engine {

// How a renderer's triangles are filled.
class Material : public Object {
public:
    std::shared_ptr<Texture> mainTexture;  // none fills with the colour alone
    Color color;
    Blend blend = Blend::Normal;

    // By property name; "_Color" is the only one, and any other throws.
    void SetColor(std::string_view property, Color value) {
        if (property != "_Color") throw Error("a material has no colour \"{}\"", property);
        color = value;
    }
};

}  // namespace felt::engine
