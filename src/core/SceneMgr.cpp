/*
 * Changes scenes in two halves. GotoScene finds or makes the target, blocks touches, leaves the
 * current scene and enters the new one; the ChangeSceneFinished event later destroys the scenes
 * left behind and allows touches again. In between, those scenes wait in oldScenes while mScenes
 * still holds them by name.
 */
#include "core/SceneMgr.h"

#include "base/Error.h"
#include "core/AppConst.h"
#include "core/log/Log.h"
#include "ui/Root.h"

namespace felt {

void SceneMgr::OnCreate() {
    SetInstance();
    AttachListener(ChangeSceneFinished, Bind(this, &SceneMgr::OnHanderEvent));
}

void SceneMgr::GotoScene(const std::string& scneneType, const SceneFactory& t, const SceneFactory& func,
                         const Value& param) {
    auto scene = GetScnene(scneneType);
    // Making the scene may throw, so it comes before touches are blocked and before the current
    // scene is left.
    if (!scene) scene = Register(scneneType, func ? func : t);
    ui::Root::Instance()->touchable = false;

    // Going to the current scene again calls Enter on it without a Leave, and does not queue it
    // for destruction.
    if (currentScene && currentScene->SceneName == scneneType) {
        Log::Warning("当前场景和要到的目标场景重复：" + scneneType);
        scene = currentScene;
    } else {
        LeaveCurrentScene();
        std::erase(oldScenes, scene);  // a scene that is entered again is no longer to be destroyed
        currentScene = scene;
    }
    scene->Enter(param);
}

void SceneMgr::GoToSceneByName(const std::string& sceneName, const Value& param) {
    GotoScene(sceneName, GetSceneType(sceneName), {}, param);
}

SceneMgr::SceneFactory SceneMgr::GetSceneType(const std::string& sceneName) {
    return sceneName == AppConst::CutscenesName ? startUpSceneType : entranceSceneType;
}

std::shared_ptr<SceneBase> SceneMgr::GetScnene(const std::string& sceneName) const {
    const auto found = mScenes.find(sceneName);
    return found == mScenes.end() ? nullptr : found->second;
}

void SceneMgr::OnHanderEvent(const std::shared_ptr<EventData>& data) {
    if (!data || data->name != ChangeSceneFinished) return;
    while (!oldScenes.empty()) {
        // This local pointer keeps the scene alive until the map entry is erased below, after the
        // queue has let go of it.
        const auto scene = std::move(oldScenes.front());
        oldScenes.pop_front();
        if (Exists(scene)) scene->Destroy();
        // Matches the scene itself rather than its name, so another scene registered under the
        // same name would stay.
        std::erase_if(mScenes, [&](const auto& entry) { return entry.second == scene; });
    }
    ui::Root::Instance()->touchable = true;
    if (SceneBase::services.releaseAssets) SceneBase::services.releaseAssets();
}

void SceneMgr::OnDestroy() {
    // Walks a copy, so a Destroy that changes mScenes cannot upset the loop.
    for (const auto& [name, scene] : std::map(mScenes)) {
        if (scene->IsAlive()) scene->Destroy();
    }
    EventDispatcherNode::OnDestroy();
}

std::shared_ptr<SceneBase> SceneMgr::Register(const std::string& name, const SceneFactory& make) {
    const auto scene = make ? make() : nullptr;
    if (!Exists(scene)) throw Error("the scene \"{}\" could not be made", name);
    scene->SceneName = name;
    return mScenes[name] = scene;
}

void SceneMgr::LeaveCurrentScene() {
    const auto scene = currentScene;
    if (!scene) return;
    scene->Leave();
    lastScene = scene;
    if (SceneBase::services.releasePictures) SceneBase::services.releasePictures();
    oldScenes.push_back(scene);
}

}  // namespace felt
