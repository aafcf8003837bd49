#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "ui/Controller.h"
#include "ui/Widget.h"

namespace felt::ui {

// A widget that holds others, from back to front, and the controllers that they follow.
class Component : public Widget {
public:
    using List = std::vector<std::shared_ptr<Widget>>;

    static constexpr int kMaxDepth = 64;

    ~Component() override;

    // Whether it takes the pointer where none of its children does.
    bool opaque = false;

    // Copy the list before walking it with anything that may add or remove.
    const List& Children() const { return mChildren; }
    int ChildCount() const { return static_cast<int>(mChildren.size()); }

    // Take the child from wherever it is. They throw when it is dead, when the tree would hold a loop or be
    // absurdly deep, and on an index out of range.
    void AddChild(const std::shared_ptr<Widget>& child) { AddChildAt(child, ChildCount()); }
    void AddChildAt(std::shared_ptr<Widget> child, int index);

    // Nothing when it is no child of this one.
    void RemoveChild(std::shared_ptr<Widget> child);

    // The first direct child of that name, or null; also null when it is not a T.
    template <class T = Widget>
    std::shared_ptr<T> GetChild(std::string_view childName) const {
        return std::dynamic_pointer_cast<T>(FindChild(childName));
    }

    // The same for a child that must be there: throws, naming it.
    template <class T = Widget>
    std::shared_ptr<T> RequireChild(std::string_view childName) const {
        auto child = GetChild<T>(childName);
        if (!child) throw Error("{} has no child {} of the right type", name, childName);
        return child;
    }

    std::shared_ptr<Widget> GetChildAt(int index) const;

    // -1 when it is no child of this one.
    int GetChildIndex(const std::shared_ptr<Widget>& child) const;
    // An index past the end means the front. Throws when it is no child of this one.
    void SetChildIndex(const std::shared_ptr<Widget>& child, int index);

    // The front-most descendant of that name that is drawn, as are all on the way to it; or null.
    std::shared_ptr<Widget> FindDrawn(std::string_view childName) const;

    const std::vector<std::shared_ptr<Controller>>& Controllers() const { return mControllers; }
    std::shared_ptr<Controller> GetController(std::string_view controllerName) const;
    void AddController(std::shared_ptr<Controller> controller) {
        mControllers.push_back(std::move(controller));
    }

    // For the package: the children of its description are all there.
    virtual void OnBuilt() {}

    void Dispose() override;

protected:
    void Draw(const Brush& brush) override;
    Widget* Pick(Vec2 point) override;
    void OnResized(Vec2 growth) override;

private:
    std::shared_ptr<Widget> FindChild(std::string_view childName) const;
    void CheckCanHold(const Widget* child) const;

    List mChildren;
    std::vector<std::shared_ptr<Controller>> mControllers;
};

}  // namespace felt::ui
