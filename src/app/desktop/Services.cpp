/*
 * Runs the six installers in turn, the host activity's first.
 */
#include "app/desktop/Services.h"

namespace felt::desktop {

void InstallServices() {
    InstallActivity();
    InstallAds();
    InstallHelpDesk();
    InstallPush();
    InstallReporting();
    InstallVoice();
}

}  // namespace felt::desktop
