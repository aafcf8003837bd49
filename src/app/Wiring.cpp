#include "app/Wiring.h"

#include "base/FileUtils.h"
#include "core/EventListenerMgr.h"
#include "engine/system/Settings.h"
#include "net/session/Net.h"
#include "presentation/UIMgr.h"

namespace felt {

void WireFloors() {
    InterchangeableEventListenerMgr::uiBus = UIMgr::Instance;
    FileUtils::SetEncodingKey(engine::Settings::GetText("FileUtils", "key"));
    InterchangeableEventListenerMgr::networkBus = &Net::Instance;
}

}  // namespace felt
