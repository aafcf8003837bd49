#pragma once

#include <span>
#include <string_view>

namespace felt {

struct KrutiDevRow {
    std::string_view unicode;
    std::string_view font;
};

// In the order in which the rows are applied: a conjunct or half form comes before its letters.
std::span<const KrutiDevRow> KrutiDevTable();

}  // namespace felt
