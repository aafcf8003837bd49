#pragma once

#include <string>

// What becomes of a bundle of the device's file list that does not open, or an asset of which does not read
// back as it was written: disk damage, a foreign writer or a partial restore. It is noted as doubtful, so
// that a start at which a server answers fetches it again from the version that the device holds and checks
// it against its entry. Main thread only.
namespace felt::DamagedBundles {

// Notes the bundle when it is a carried entry of the device's list. A child game's bundle makes its game
// need an update again. Any other name is left alone. Once the game runs, a noted one also brings up the
// failure prompt, whose button quits so that the next start repairs it.
void Unopened(const std::string& bundleName);

// Notes the bundle as Unopened does, without the prompt: the game may go on without the one asset.
void Damaged(const std::string& bundleName);

// Whether this run has noted the bundle, until it is forgotten because it has been fetched again.
bool IsNoted(const std::string& bundleName);
void Forget(const std::string& bundleName);

// From now on a noted bundle brings up the prompt: the scripts have started, and the player would be left
// with a screen that never changes.
void TellThePlayerFromNowOn();

// Tells the player that the game cannot start as it is.
void TellThePlayer();

}  // namespace felt::DamagedBundles
