#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "ui/Component.h"
#include "ui/Pointer.h"

namespace felt::ui {

// The top of the UI's tree: it covers the screen, is drawn on it and gets the pointer. Switching
// `touchable` off switches all of the UI's input off.
class Root final : public Component {
public:
    // Made at its first use, and never null. It is emptied at quit.
    static Root* Instance();

    // Scales the UI so that the design size just fits the screen, whose other side then has room to spare.
    // Throws unless both are positive. Until then a design unit is a pixel.
    void SetContentScaleFactor(int designWidth, int designHeight);

    // Pixels a design unit.
    float ContentScale() const { return mContentScale; }

    // The widget that takes the pointer at a point on the screen, or null.
    std::shared_ptr<Widget> HitTest(Vec2 screenPoint);

    // Covers the UI with the component Stage::modalWaiting and keeps the pointer from it. Nothing when there
    // is no such component.
    void ShowModalWait();
    void CloseModalWait();
    bool IsModalWaiting() const { return Exists(mModalWait); }

    // Throws: the root lasts as long as the app.
    void Dispose() override;

private:
    void JoinEngine();
    void FitScreen();
    void Draw(const Brush& brush) override;

    Vec2 mDesignSize{0};
    float mContentScale = 1;
    Pointer mPointer;
    std::shared_ptr<Widget> mModalWait;
    std::shared_ptr<engine::SceneObject> mStageObject;
    std::shared_ptr<engine::SceneObject> mRootObject;
};

}  // namespace felt::ui
