#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/graphics/Texture.h"

namespace felt::engine {

void PrintTo(const Pixel& pixel, std::ostream* out);

}  // namespace felt::engine

namespace felt::test {

constexpr engine::Pixel kBlack{0, 0, 0, 255};
constexpr engine::Pixel kWhite{255, 255, 255, 255};
constexpr engine::Pixel kRed{255, 0, 0, 255};
constexpr engine::Pixel kGreen{0, 255, 0, 255};
constexpr engine::Pixel kBlue{0, 0, 255, 255};

std::shared_ptr<engine::Texture> Filled(int width, int height, engine::Pixel pixel);

// Matches a pixel whose channels are each within `slack` of these.
testing::Matcher<engine::Pixel> IsAbout(engine::Pixel expected, int slack = 2);

}  // namespace felt::test
