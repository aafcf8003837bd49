#pragma once

#include <string>

namespace felt::IOSIDFV {

// Only such a build has a vendor identifier.
constexpr bool kIsIPhoneBuild = false;

// The device's vendor identifier, which this platform does not have.
inline std::string GetiosIDFV() {
    return {};
}

}  // namespace felt::IOSIDFV
