#pragma once

namespace felt::desktop {

// Puts the desktop's host activity and its version of every SDK in place, before the managers are made.
void InstallServices();

// The pieces of that, one for each source file beside this one.
void InstallActivity();
void InstallAds();
void InstallHelpDesk();
void InstallPush();
void InstallReporting();
void InstallVoice();

}  // namespace felt::desktop
