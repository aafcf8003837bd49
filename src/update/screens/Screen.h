#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "ui/Component.h"

// What the start-up screens have in common. They lie directly on the UI's root, without the window manager.
namespace felt::Screen {

using Ptr = std::shared_ptr<ui::Component>;

// A package's component at the size of the root. Throws when there is none.
Ptr Create(const std::string& packageName, const std::string& componentName);

// The theme of a resource group, which ends the name of its UI package.
std::string ThemeOf(const std::string& groupName);

// Loads a resource group, and then calls `done` once, whether or not all its assets came.
void LoadGroup(const std::string& groupName, std::function<void()> done);

void ShowOnTop(const Ptr& screen);

// A hidden screen stays on the root, below all else. Both of these take null.
void HideAtBottom(const Ptr& screen);
void Discard(Ptr& screen);

// Shows a scene object in the graph of that name.
void Embed(const ui::Component& screen, const std::string& graphName,
           std::shared_ptr<engine::SceneObject> object);

}  // namespace felt::Screen
