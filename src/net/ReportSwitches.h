#pragma once

namespace felt::AppConst {

// Asks the web API whether to report the frame rate and the ping. Without a usable reply both stay as they
// are. Main thread only.
void SetIsPing();

}  // namespace felt::AppConst
