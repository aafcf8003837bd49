#include "app/Wiring.h"

#include "base/FileUtils.h"
#include "engine/system/Settings.h"

namespace felt {

void WireFloors() {
    FileUtils::SetEncodingKey(engine::Settings::GetText("FileUtils", "key"));
}

}  // namespace felt
