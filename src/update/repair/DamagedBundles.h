#pragma once

#include <string>

// The one rule for bundles of the device's file lists that may have been damaged since they were checked:
// disk damage, a foreign writer or a partial restore. Whenever a listed bundle does not open, lacks an asset
// that is asked of it, or reads back wrong, its file is compared with its entry. A file that differs, or
// cannot be read at all, is damage: a carried bundle is noted as doubtful, so that the next start at which a
// server answers fetches it again from the version that the device holds, and a child game's bundle that
// its game holds loses its digest, so that the game needs an update again. A file that matches is no damage
// (a script asked for what the bundle never had), and nothing is fetched. Nothing here shows the player
// anything. Main thread only.
namespace felt::DamagedBundles {

// Looks at the bundle of that name (its file's name without the extension). A file is compared at most
// once a run while it stays as it was, so a script that keeps asking for a missing asset costs little.
void Suspect(const std::string& bundleName);

// Whether this run has found the bundle damaged, until it is forgotten because it has been fetched again.
bool IsNoted(const std::string& bundleName);
void Forget(const std::string& bundleName);

// Tells the player that the game cannot start as it is; the button quits, so that the next start repairs it.
void TellThePlayer();

}  // namespace felt::DamagedBundles
