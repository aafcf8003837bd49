#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/task/ITask.h"

// What the entrance scene needs of the script host, which stands on the floor above. The app fills it in.
namespace felt::ScriptHost {

// An item that loads the script bundle of that name into the script store.
inline std::function<std::shared_ptr<ITask>(const std::string& bundleName)> NewLoadTask;

// Whether the scripts that have been loaded hold the entry script.
inline std::function<bool()> HasEntry;

// Starts the virtual machine and calls the entry script's `Main`.
inline std::function<void()> StartGame;

// Hands back to scripts that are already running.
inline std::function<void()> GoToSceneLoginScene;

}  // namespace felt::ScriptHost
