#pragma once

#include <memory>
#include <string>

#include "base/Value.h"
#include "ui/Brush.h"
#include "ui/EventListeners.h"

namespace felt::ui {

class Component;

// What a widget keeps to, along one axis, when its parent is resized.
enum class Anchor { Start, Center, End, Stretch };

// Anything in the UI's tree. Its parent holds it. x runs to the right and y downwards, in design units.
// The setters throw on a number that is not finite. Main thread only.
class Widget : public Object {
public:
    std::string name;
    Value data;  // for the widget's user
    bool visible = true;
    bool touchable = true;  // when off, the pointer passes through it and all that is in it
    Anchor anchorX = Anchor::Start;
    Anchor anchorY = Anchor::Start;

    // Its top left corner in its parent, wherever the pivot is.
    Vec2 Position() const { return mPosition; }
    void SetPosition(Vec2 position);

    Vec2 Size() const { return glm::max(mSize, 0.f); }
    void SetSize(Vec2 size);

    // Puts it at (0, 0) with the root's size, and keeps it at that size when the screen changes.
    void MakeFullScreen();

    // What it scales and turns about, from (0, 0) at its top left to (1, 1).
    Vec2 Pivot() const { return mPivot; }
    void SetPivot(Vec2 pivot);

    Vec2 Scale() const { return mScale; }
    void SetScale(Vec2 scale);

    // In degrees, clockwise.
    float Rotation() const { return mRotation; }
    void SetRotation(float degrees);

    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha);

    // Visible, and not hidden by a controller. Its ancestors play no part.
    bool IsDrawn() const { return visible && mOnPage; }

    // Under the root, and drawn as are all its ancestors.
    bool IsOnScreen() const;

    Component* Parent() const { return mParent; }
    void RemoveFromParent();

    // From its own coordinates to pixels on the screen.
    Mat4 ToScreen() const;
    Vec2 LocalToScreen(Vec2 point) const { return ToScreen() * glm::vec4(point, 0, 1); }

    // A click on it or on anything in it.
    EventListeners& OnClick();

    // Leaves its parent and ends, with all that is in it. A second call does nothing.
    virtual void Dispose();

protected:
    virtual void Draw(const Brush& /*brush*/) {}

    // The widget that takes the pointer at a point in this one's coordinates, or null.
    virtual Widget* Pick(Vec2 point) { return Contains(point) ? this : nullptr; }
    bool Contains(Vec2 point) const { return Rect{0, 0, mSize.x, mSize.y}.Contains(point); }

    virtual void OnResized(Vec2 /*growth*/) {}
    virtual void OnRemoved() {}
    // The pointer is held down on it or on something in it, or no longer.
    virtual void OnPressed(bool /*pressed*/) {}
    virtual void Click(const std::shared_ptr<EventContext>& context);

    // As Draw and Pick, in the parent's coordinates.
    void DrawInParent(const Brush& parentBrush);
    Widget* PickInParent(Vec2 point);

    static float Finite(float number);
    static Vec2 Finite(Vec2 pair) { return {Finite(pair.x), Finite(pair.y)}; }

private:
    friend class Component;
    friend class Controller;
    friend class Pointer;
    friend class Root;

    Mat4 LocalToParent() const;
    void FollowParent(Vec2 growth);

    Component* mParent = nullptr;
    Vec2 mPosition{0};
    Vec2 mSize{0};  // negative while it is stretched to less than nothing, so that it can grow back
    Vec2 mPivot{0};
    Vec2 mScale{1};
    float mRotation = 0;
    float mAlpha = 1;
    bool mOnPage = true;
    bool mFullScreen = false;
    std::shared_ptr<EventListeners> mOnClick;
};

}  // namespace felt::ui
