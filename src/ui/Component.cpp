/*
 * Keeps a widget's children in one list from back to front, in step with each child's parent
 * pointer. Adding first takes the child from its old parent, and removal calls the child's hook,
 * so other code may run in the middle of a change. Drawing walks the list forwards; picking and
 * FindDrawn walk it backwards to meet the front-most first.
 */
#include "ui/Component.h"

#include <algorithm>

#include "ui/Root.h"

namespace felt::ui {
namespace {

// Counts the levels of a subtree, its top included: a leaf is 1, a component holding one leaf is
// 2.
int Height(const Widget& widget) {
    int below = 0;
    if (const auto* component = dynamic_cast<const Component*>(&widget)) {
        for (const auto& child : component->Children()) below = std::max(below, Height(*child));
    }
    return below + 1;
}

}  // namespace

Component::~Component() {
    // Children may have other owners and live on, and would be left with a dangling parent.
    for (const auto& child : mChildren) child->mParent = nullptr;
}

void Component::AddChildAt(std::shared_ptr<Widget> child, int index) {
    if (index < 0 || index > ChildCount()) throw Error("{} has no place {} for a child", name, index);
    CheckCanHold(child.get());
    if (child->mParent == this) return SetChildIndex(child, index);

    // Keeps this component alive should the hook drop its last other owner.
    const auto self = Shared(this);
    child->RemoveFromParent();
    // The child's hook has run, and may have changed anything.
    CheckCanHold(child.get());
    if (child->mParent) throw Error("{} was given another parent while it was being moved", child->name);

    // The index was checked before the hook, which may have shrunk the list: with one child left,
    // index 3 becomes 1.
    mChildren.insert(mChildren.begin() + std::min(index, ChildCount()), child);
    child->mParent = this;
    child->FollowParent(Vec2(0));
}

// Takes its own share of the child, which is still used after the list has let go of it.
void Component::RemoveChild(std::shared_ptr<Widget> child) {
    if (std::erase(mChildren, child) == 0) return;
    child->mParent = nullptr;
    if (child->IsAlive()) child->OnRemoved();
}

std::shared_ptr<Widget> Component::GetChildAt(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}", name, index);
    return mChildren[index];
}

int Component::GetChildIndex(const std::shared_ptr<Widget>& child) const {
    const auto found = std::ranges::find(mChildren, child);
    return found == mChildren.end() ? -1 : static_cast<int>(found - mChildren.begin());
}

void Component::SetChildIndex(const std::shared_ptr<Widget>& child, int index) {
    const int from = GetChildIndex(child);
    if (from < 0) throw Error("not a child of {}", name);
    if (index < 0) throw Error("{} has no place {} for a child", name, index);
    auto moved = std::move(mChildren[from]);
    mChildren.erase(mChildren.begin() + from);
    // The list is one shorter by now: of three children, index 3 becomes 2, the front.
    mChildren.insert(mChildren.begin() + std::min(index, ChildCount()), std::move(moved));
}

std::shared_ptr<Widget> Component::FindDrawn(std::string_view childName) const {
    for (auto child = mChildren.rbegin(); child != mChildren.rend(); ++child) {
        if (!(*child)->IsDrawn()) continue;
        if ((*child)->name == childName) return *child;
        const auto* component = dynamic_cast<const Component*>(child->get());
        // A match inside a child further front wins over a direct child behind it.
        if (auto found = component ? component->FindDrawn(childName) : nullptr) return found;
    }
    return nullptr;
}

std::shared_ptr<Controller> Component::GetController(std::string_view controllerName) const {
    const auto found = std::ranges::find(mControllers, controllerName, &Controller::Name);
    return found == mControllers.end() ? nullptr : *found;
}

void Component::Dispose() {
    const auto self = Shared(this);
    Widget::Dispose();
    // Walks a copy, as disposing may change the list, and passes over children that have left in
    // the meantime.
    for (const auto& child : List(mChildren)) {
        if (child->mParent == this) child->Dispose();
    }
    mControllers.clear();
}

void Component::Draw(const Brush& brush) {
    for (const auto& child : mChildren) child->DrawInParent(brush);
}

Widget* Component::Pick(Vec2 point) {
    for (auto child = mChildren.rbegin(); child != mChildren.rend(); ++child) {
        if (Widget* picked = (*child)->PickInParent(point)) return picked;
    }
    return opaque ? Widget::Pick(point) : nullptr;
}

void Component::OnResized(Vec2 growth) {
    for (const auto& child : mChildren) child->FollowParent(growth);
}

std::shared_ptr<Widget> Component::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(mChildren, childName, &Widget::name);
    return found == mChildren.end() ? nullptr : *found;
}

void Component::CheckCanHold(const Widget* child) const {
    if (!IsAlive() || !Exists(child)) {
        throw Error("cannot add a child: it or its parent is missing or disposed");
    }
    if (dynamic_cast<const Root*>(child)) throw Error("the root cannot be a child");
    // Adds the levels above to the child's own height: a leaf put into a component under the root
    // gives 1 + 2 = 3.
    int depth = Height(*child);
    for (const Widget* above = this; above; above = above->mParent, ++depth) {
        if (above == child) throw Error("{} cannot be inside itself", child->name);
    }
    if (depth > kMaxDepth) throw Error("widgets are nested more than {} deep", kMaxDepth);
}

}  // namespace felt::ui
