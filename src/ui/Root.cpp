/*
 * Joins the UI's tree to the engine: resizing, painting, the pointer, scene picking and shutdown
 * reach it through callbacks that JoinEngine registers. FitScreen derives the scale and the root's
 * size from the screen and the design size. The modal wait is kept beside the children and drawn
 * after them, and HitTest finds nothing while it exists.
 */
#include "ui/Root.h"

#include <algorithm>

#include "engine/events/SceneEvents.h"
#include "engine/frame/FrameLoop.h"
#include "engine/graphics/Display.h"
#include "ui/SceneCover.h"
#include "ui/Stage.h"
#include "ui/package/Package.h"

namespace felt::ui {

using namespace engine;

Root* Root::Instance() {
    static std::shared_ptr<Root> instance;
    if (!instance) {
        // Stored before it joins, so that a call of Instance() meanwhile finds it.
        instance = std::make_shared<Root>();
        instance->JoinEngine();
    }
    return instance.get();
}

void Root::SetContentScaleFactor(int designWidth, int designHeight) {
    if (designWidth < 1 || designHeight < 1) {
        throw Error("a design size cannot be {} by {}", designWidth, designHeight);
    }
    mDesignSize = Vec2(designWidth, designHeight);
    FitScreen();
}

std::shared_ptr<Widget> Root::HitTest(Vec2 screenPoint) {
    return IsModalWaiting() ? nullptr : Shared(PickInParent(screenPoint));
}

void Root::ShowModalWait() {
    if (IsModalWaiting()) return;
    mModalWait = Package::CreateObjectFromUrl(Stage::modalWaiting);
    if (mModalWait) mModalWait->MakeFullScreen();
}

void Root::CloseModalWait() {
    // Cleared first, so that code run by the disposal sees no wait.
    if (mModalWait) std::exchange(mModalWait, nullptr)->Dispose();
}

void Root::Dispose() {
    throw Error("the root cannot be disposed");
}

void Root::JoinEngine() {
    name = Stage::kRootObjectName;
    mStageObject = SceneObject::Create(Stage::kObjectName);
    mRootObject = SceneObject::Create(Stage::kRootObjectName, &mStageObject->GetTransform());
    mStageObject->layer = mRootObject->layer = kUiLayer;
    FitScreen();

    Display::SubscribeResize([this] { FitScreen(); });
    Display::AddPainter(Display::Layer::Ui, [this](Canvas& canvas) { DrawInParent({canvas}); });
    Input::Subscribe(
        [this](const Input::PointerEvent& event) { mPointer.Handle(event, HitTest(event.position).get()); });
    SceneEvents::isCovered = [this](Vec2 point, const SceneObject* wrapped) {
        return CoversSceneObjects(*this, point, wrapped);
    };
    FrameLoop::Subscribe(FrameLoop::Phase::Shutdown, [this] {
        mPointer = {};
        mStageObject = mRootObject = nullptr;
        CloseModalWait();
        // Named explicitly because the root's own Dispose throws.
        Component::Dispose();
    });
}

void Root::FitScreen() {
    const Vec2 screen = Display::Size();
    // The smaller ratio makes both sides fit: a design of 1000 by 500 on a screen of 2000 by 1500
    // gives scale 2 and a root of 1000 by 750.
    if (mDesignSize.x > 0) mContentScale = std::min(screen.x / mDesignSize.x, screen.y / mDesignSize.y);
    SetScale(Vec2(mContentScale));
    SetSize(screen / mContentScale);
    if (mModalWait) mModalWait->MakeFullScreen();
    if (Exists(mStageObject)) mStageObject->GetTransform().localScale = Vec3(Stage::kWorldHeight / screen.y);
    if (Exists(mRootObject)) mRootObject->GetTransform().localScale = Vec3(mContentScale);
}

void Root::Draw(const Brush& brush) {
    Component::Draw(brush);
    if (mModalWait) mModalWait->DrawInParent(brush);
}

}  // namespace felt::ui
