#pragma once

#include <string>
#include <string_view>

// For text that is shown by something that neither joins nor orders letters. A TextLayout does both.
namespace felt::engine::Arabic {

bool HasLetters(std::string_view text);

// One right-to-left line with its letters in their joined forms, from its leftmost character to its
// rightmost. Numbers and Latin words within it still read from the left.
std::string ToVisualOrder(std::string_view line);

// The same line with its letters in their joined forms, still in reading order: the letters of a
// right-to-left run come out as the reverse of their visual order, and numbers and Latin words as they were.
std::string Joined(std::string_view line);

}  // namespace felt::engine::Arabic
