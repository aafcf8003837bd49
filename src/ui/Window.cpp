/*
 * Puts a window on the root and takes it off, initialising it on the first show. Being shown is
 * simply having a parent, so any removal hides it and runs OnHide.
 */
#include "ui/Window.h"

#include "base/ScopeExit.h"
#include "ui/Root.h"

namespace felt::ui {

std::shared_ptr<Component> Window::ContentPane() const {
    const auto pane = mContentPane.lock();
    // A pane that has since been moved elsewhere no longer counts as the content.
    return pane && pane->Parent() == this ? pane : nullptr;
}

void Window::SetContentPane(std::shared_ptr<Component> pane) {
    RemoveChild(ContentPane());
    mContentPane = pane;
    if (!pane) return;
    // Sized before the pane is added, so this resize does not stretch the pane.
    SetSize(pane->Size());
    pane->anchorX = pane->anchorY = Anchor::Stretch;
    AddChild(pane);
}

void Window::Show() {
    if (IsShowing()) return BringToFront();
    if (mInitialising) return;  // the show that began it goes on afterwards
    const auto self = Shared(this);
    if (!mInitialised) Initialise();
    Root::Instance()->AddChild(self);
    DoShowAnimation();
}

void Window::Hide() {
    const auto self = Shared(this);
    if (IsShowing()) DoHideAnimation();
}

bool Window::IsTop() const {
    return IsShowing() && Parent()->Children().back().get() == this;
}

void Window::BringToFront() {
    if (IsShowing()) Parent()->SetChildIndex(Shared(this), Parent()->ChildCount());
}

void Window::Initialise() {
    mInitialising = true;
    // Runs on a throw as well, so a failed OnInit is tried again by the next Show.
    const ScopeExit done([this] { mInitialising = false; });
    OnInit();
    mInitialised = true;
}

}  // namespace felt::ui
