#include "platform/host/WifiSignalHelper.h"

#include "platform/host/Activity.h"

namespace felt {

int32_t WifiSignalHelper::GetWifiSignalStrength(int32_t numberOfLevels) {
    return Activity::OrElse<int32_t>(1, [&] {
        const auto wifi = Activity::FindService("GetWifiSignalInstance");
        return wifi ? wifi->Call("GetWIFISignalStrength", {numberOfLevels}).AsInteger() : 0;
    });
}

}  // namespace felt
