#pragma once

#include <memory>

#include "ui/Component.h"

namespace felt::ui {

// A component that is shown on the root and hidden again, with hooks for each step. A failure in a hook
// reaches the caller of the operation that ran it.
class Window : public Component {
public:
    // Null when there is none.
    std::shared_ptr<Component> ContentPane() const;
    // The window takes the pane's size, and from then on the pane follows the window's.
    void SetContentPane(std::shared_ptr<Component> pane);

    // Initialises it if need be, puts it at the front of the root and plays its show animation. One that is
    // showing only comes to the front.
    void Show();
    // Plays its hide animation, when it is showing.
    void Hide();
    void HideImmediately() { RemoveFromParent(); }

    // Whether OnInit has run to its end.
    bool IsInitialised() const { return mInitialised; }
    bool IsShowing() const { return Parent() != nullptr; }
    bool IsTop() const;
    void BringToFront();

    // The step in which a show animation ends.
    virtual void OnShown() {}

protected:
    virtual void OnInit() {}
    // It has left the root, in whichever way.
    virtual void OnHide() {}
    virtual void DoShowAnimation() { OnShown(); }
    virtual void DoHideAnimation() { HideImmediately(); }

    void OnRemoved() override { OnHide(); }

private:
    void Initialise();

    std::weak_ptr<Component> mContentPane;
    bool mInitialising = false;
    bool mInitialised = false;
};

}  // namespace felt::ui
