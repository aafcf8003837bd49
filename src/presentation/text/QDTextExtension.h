#pragma once

#include <string>

#include "engine/render/TextGraphic.h"

// Measures text in pixels, in the font, size and style of a text component. A width is the sum of the
// characters' own advances, without kerning or joining. Main thread only.
namespace felt::QDTextExtension {

// Of the component's own text when `str` is empty.
int GetTextLeng(const engine::TextGraphic& text, const std::string& str = {});

// The longest prefix of the component's text that fits `width`.
std::string StripLength(const engine::TextGraphic& text, int width);

// Shortens a text that is wider than `maxWidth` so that it fits with `suffix` behind it.
void StringIntercept(engine::TextGraphic& text, int maxWidth, const std::string& suffix);

}  // namespace felt::QDTextExtension
