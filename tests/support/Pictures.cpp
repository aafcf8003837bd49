/*
 * Prints, makes and compares pixels for tests, so that a failed match shows colours as text, such
 * as #ff0000ff for opaque red.
 */
#include "support/Pictures.h"

#include <fmt/core.h>

namespace felt::engine {

void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace felt::engine

namespace felt::test {

using engine::Pixel;

std::shared_ptr<engine::Texture> Filled(int width, int height, Pixel pixel) {
    return std::make_shared<engine::Texture>(width, height, std::vector(width * height, pixel));
}

testing::Matcher<Pixel> IsAbout(Pixel expected, int slack) {
    // Taking the channel as an int keeps the bounds from wrapping: 255 with slack 2 allows 253 to
    // 257.
    const auto near = [slack](int channel) {
        return testing::AllOf(testing::Ge(channel - slack), testing::Le(channel + slack));
    };
    return testing::FieldsAre(near(expected.r), near(expected.g), near(expected.b), near(expected.a));
}

}  // namespace felt::test
