#pragma once

#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace felt::ui {

// Reads "#rrggbb" or "#rrggbbaa"; nothing for any other text.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace felt::ui
