#pragma once

#include <string>

#include "support/Paths.h"
#include "support/Pictures.h"

namespace felt::test {

// A white square of 100 pixels that "slide" takes 400 to the right, and "lift" 300 up, in a second each.
constexpr const char* kRig = R"({"name": "Armature",
    "bones": [{"name": "root"}, {"name": "box", "parent": "root", "image": "white"}],
    "animations": {"slide": {"bones": {"root": {"x": [[0, 0], [1, 400]]}}},
                   "lift": {"bones": {"box": {"y": [[0, 0], [1, 300]]}}}}})";

// The built-in resources "rig", "ske" (the same as armature data "teen") and "tex" (atlas and picture).
inline void WriteRigFiles(const TempFolder& folder, const std::string& rig = kRig) {
    folder.Write("app/builtin/rig.json", rig);
    folder.Write("app/builtin/ske.json", R"({"name": "teen", "armatures": [)" + rig + "]}");
    folder.Write("app/builtin/tex.json", R"({"name": "teen", "regions": {"white": [0, 0, 100, 100]}})");
    folder.Write("app/builtin/tex.png", Filled(100, 100, kWhite)->EncodePng());
}

}  // namespace felt::test
