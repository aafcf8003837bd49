#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SceneBase.h"

namespace felt {

// Owns the logical scenes and changes between them; also the bus of the entrance flow's steps.
// From the start of a change until ChangeSceneFinished is delivered, the UI takes no input and the
// scenes that were left still exist.
class SceneMgr : public EventDispatcherNode, public SingleInstance<SceneMgr> {
public:
    // Makes a scene; a scene class is the factory of its instances.
    using SceneFactory = std::function<std::shared_ptr<SceneBase>()>;

    static constexpr const char* ChangeSceneFinished = "ChangeSceneFinished";

    // The framework's own two scene classes, which live on a higher floor.
    static inline SceneFactory startUpSceneType;
    static inline SceneFactory entranceSceneType;

    // For the scripts; the framework never calls them.
    std::function<void(const std::vector<std::shared_ptr<TaskBase>>&)> OpenLoadUI;
    std::function<void()> CloseLoadUI;

    std::deque<std::shared_ptr<SceneBase>> oldScenes;
    std::shared_ptr<SceneBase> currentScene;
    std::shared_ptr<SceneBase> lastScene;

    // Enters the scene of that name, which `func`, or else the class `t`, makes when there is none yet.
    // When that gives no scene, this throws and nothing has changed.
    void GotoScene(const std::string& scneneType, const SceneFactory& t, const SceneFactory& func = {},
                   const Value& param = {});
    void GoToSceneByName(const std::string& sceneName, const Value& param = {});

    // Every name but "cutscenes" means the entrance scene.
    static SceneFactory GetSceneType(const std::string& sceneName);

    std::shared_ptr<SceneBase> GetScnene(const std::string& sceneName) const;

    void OnHanderEvent(const std::shared_ptr<EventData>& data);

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<SceneBase> Register(const std::string& name, const SceneFactory& make);
    void LeaveCurrentScene();

    std::map<std::string, std::shared_ptr<SceneBase>> mScenes;
};

}  // namespace felt
