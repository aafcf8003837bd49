/*
 * Holds a widget's geometry, its link to its parent and its end. Drawing multiplies LocalToParent
 * into the brush on the way down the tree, and picking applies the inverse of the same matrix, so
 * a widget takes the pointer where it is drawn. Resizes reach it through FollowParent, which ends
 * in SetSize and so in OnResized.
 */
#include "ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "base/Error.h"
#include "ui/Root.h"

namespace felt::ui {
namespace {

float MovedShare(Anchor anchor) {
    return anchor == Anchor::Center ? 0.5f : anchor == Anchor::End ? 1 : 0;
}

}  // namespace

void Widget::SetPosition(Vec2 position) {
    mPosition = Finite(position);
}

void Widget::SetSize(Vec2 size) {
    const Vec2 before = Size();
    mSize = Finite(size);
    // Growth is measured on the clamped size: going from -10 to 20 reports 20, not 30.
    if (Size() != before) OnResized(Size() - before);
}

void Widget::MakeFullScreen() {
    mFullScreen = true;
    mPosition = Vec2(0);
    FollowParent(Vec2(0));
}

void Widget::SetPivot(Vec2 pivot) {
    mPivot = Finite(pivot);
}

void Widget::SetScale(Vec2 scale) {
    mScale = Finite(scale);
}

void Widget::SetRotation(float degrees) {
    mRotation = Finite(degrees);
}

void Widget::SetAlpha(float alpha) {
    mAlpha = std::clamp(Finite(alpha), 0.f, 1.f);
}

bool Widget::IsOnScreen() const {
    return IsDrawn() && (mParent ? mParent->IsOnScreen() : this == Root::Instance());
}

void Widget::RemoveFromParent() {
    if (mParent) mParent->RemoveChild(Shared(this));
}

Mat4 Widget::ToScreen() const {
    return mParent ? mParent->ToScreen() * LocalToParent() : LocalToParent();
}

EventListeners& Widget::OnClick() {
    if (!mOnClick) mOnClick = std::make_shared<EventListeners>();
    return *mOnClick;
}

void Widget::Dispose() {
    // Keeps the widget alive when its parent held the last reference.
    const auto self = Shared(this);
    Guarded([this] { RemoveFromParent(); });
    MarkDead();
    RemoveFromParent();  // a hook of the first removal may have put it back
    if (mOnClick) mOnClick->Clear();
    data = {};
}

void Widget::Click(const std::shared_ptr<EventContext>& context) {
    if (mOnClick) mOnClick->Call(context);
}

void Widget::DrawInParent(const Brush& parentBrush) {
    if (!IsDrawn() || mAlpha == 0) return;
    Draw({parentBrush.canvas, parentBrush.toScreen * LocalToParent(),
          parentBrush.tint * Color{1, 1, 1, mAlpha}});
}

Widget* Widget::PickInParent(Vec2 point) {
    // A zero scale has no inverse to pick through.
    if (!IsDrawn() || !touchable || mScale.x == 0 || mScale.y == 0) return nullptr;
    return Pick(glm::inverse(LocalToParent()) * glm::vec4(point, 0, 1));
}

float Widget::Finite(float number) {
    if (!std::isfinite(number)) throw Error("{} is not a finite number", number);
    return number;
}

Mat4 Widget::LocalToParent() const {
    const float angle = glm::radians(mRotation);
    const Vec2 xAxis = Vec2(std::cos(angle), std::sin(angle)) * mScale.x;
    const Vec2 yAxis = Vec2(-std::sin(angle), std::cos(angle)) * mScale.y;
    const Vec2 pivot = mPivot * Size();
    // Chosen so that the pivot stays put. With x 10, width 100, pivot 0.5 and scale 2, the origin
    // is 10 + 50 - 100 = -40, and the pivot lands at -40 + 2 * 50 = 60, as it would unscaled.
    const Vec2 origin = mPosition + pivot - xAxis * pivot.x - yAxis * pivot.y;
    return {{xAxis, 0, 0}, {yAxis, 0, 0}, {0, 0, 1, 0}, {origin, 0, 1}};
}

void Widget::FollowParent(Vec2 growth) {
    if (mFullScreen) return SetSize(Root::Instance()->Size());
    mPosition += growth * Vec2(MovedShare(anchorX), MovedShare(anchorY));
    // Adds to the raw mSize, not to Size(), so that a negative size is carried on.
    SetSize(mSize + growth * Vec2(anchorX == Anchor::Stretch, anchorY == Anchor::Stretch));
}

}  // namespace felt::ui
