#pragma once

#include <memory>

#include "core/EventDispatcherNode.h"

namespace felt {

// The start-up object. Its creation starts logging, adds every manager to its own scene object and enters
// the first logical scene; its destruction closes the windows and the script host.
class Initialization : public EventDispatcherNode, public SingleInstance<Initialization> {
public:
    // The first scene: the object "GameCore" with this component, and the log viewer as its child.
    static std::shared_ptr<Initialization> CreateFirstScene();

    // These five are read at creation.
    int designResolutionX = 1280;
    int designResolutionY = 720;
    bool DebugMode = true;  // stays on only inside an editor
    bool IsRunInBackground = true;
    int targetFrameRate = 30;

    // Whether, and every how many seconds, "CSUpdateFPS" tells the scripts the frame rate.
    bool IsFrame = false;
    float updateTimeval = 10;

    // When off, only exceptions are logged, and the log viewer is gone for good.
    void LogValid(bool flag);

    // Fills AppConst::PublicIP. An empty reply asks again, up to four requests in this object's life.
    void RequestPublicIP();

    void OnCreate() override;
    // In place of the tree's frame step, so events queued on this node are never delivered.
    void OnFrame() override;
    void OnDestroy() override;

private:
    engine::Transform* FindLogViewer() const;
    void SwitchLogViewer();
    void ApplySettings();
    void AddManagers();
    void InitManagers();
    void DescribeDeviceToTracker();
    void EnterFirstScene();
    void InitEffectZoom();
    void StartChores();
    void OnPublicIP(const std::string& reply);
    void ReportFrameRate();

    static constexpr int ReqPublicIPLimit = 3;

    int CurRequestNum = 0;
    int frame = 0;
    float timer = 0;
};

}  // namespace felt
