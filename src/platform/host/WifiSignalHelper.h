#pragma once

#include <cstdint>

namespace felt::WifiSignalHelper {

// 0 when the host has no wifi object; 1, with a log line, when it fails.
int32_t GetWifiSignalStrength(int32_t numberOfLevels);

}  // namespace felt::WifiSignalHelper
