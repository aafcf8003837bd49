#include "update/screens/Screen.h"

#include "resources/GameCfgMgr.h"
#include "resources/ResMgr.h"
#include "ui/Root.h"
#include "ui/package/Package.h"
#include "ui/widgets/Graph.h"

namespace felt::Screen {

Ptr Create(const std::string& packageName, const std::string& componentName) {
    auto screen =
        std::dynamic_pointer_cast<ui::Component>(ui::Package::CreateObject(packageName, componentName));
    if (!screen) throw Error("there is no component {} in a UI package {}", componentName, packageName);
    screen->MakeFullScreen();
    screen->SetPivot({0.5f, 0.5f});
    return screen;
}

std::string ThemeOf(const std::string& groupName) {
    const auto group = GameCfgMgr::Instance()->GetGroupInfo(groupName);
    if (!group) throw Error("there is no resource group {}", groupName);
    return group->BackThemeID;
}

void LoadGroup(const std::string& groupName, std::function<void()> done) {
    // A group calls back once for each asset that fails.
    const auto waiting = std::make_shared<std::function<void()>>(std::move(done));
    ResMgr::Require().LoadGroup(groupName, [waiting] {
        if (const auto first = std::exchange(*waiting, nullptr)) first();
    });
}

void ShowOnTop(const Ptr& screen) {
    screen->RemoveFromParent();
    ui::Root::Instance()->AddChild(screen);
    screen->visible = true;
}

void HideAtBottom(const Ptr& screen) {
    if (!Exists(screen) || !screen->visible) return;
    if (ui::Component* parent = screen->Parent()) parent->SetChildIndex(screen, 0);
    screen->visible = false;
}

void Discard(Ptr& screen) {
    if (const Ptr discarded = std::exchange(screen, nullptr)) discarded->Dispose();
}

void Embed(const ui::Component& screen, const std::string& graphName,
           std::shared_ptr<engine::SceneObject> object) {
    const auto wrapper = ui::Wrapper::Create(std::move(object));
    wrapper->SetLayer(engine::kUiLayer);
    screen.RequireChild<ui::Graph>(graphName)->SetNativeObject(wrapper);
}

}  // namespace felt::Screen
