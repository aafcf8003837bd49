#pragma once

#include <string_view>

#include "base/Error.h"

namespace felt {

// Runs `read`, and has its failure say where it happened: "place: what".
template <class Read>
auto Within(std::string_view place, Read read) {
    try {
        return read();
    } catch (const Error& error) {
        throw Error("{}: {}", place, error.what());
    }
}

}  // namespace felt
