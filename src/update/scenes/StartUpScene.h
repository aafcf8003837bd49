#pragma once

#include <functional>

#include "core/SceneBase.h"

namespace felt {

// The first logical scene. It sees to it that the persistent data folder holds a resource configuration and
// the start bundles, and then plays the logo, whose end enters the entrance scene.
class StartUpScene : public SceneBase {
public:
    void OnEnter() override;

    // Adds the built-in start-up package and runs `action`; does neither when it is there already.
    void TryAddUiRes(const std::function<void()>& action);

    // Unpacks the configuration bundle from `bytes`, then the start bundles that it names.
    static void MoveRes(const std::string& bytes, const std::function<void()>& action);

    static void LoadStartUseAbEnd();

private:
    static void OnPackagedConfiguration(const std::string& bytes);

    const std::string PackageName = "StartUp";
};

}  // namespace felt
