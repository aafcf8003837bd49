/*
 * Settles whether the UI or a scene object gets the pointer at a screen point. A modal wait covers
 * everything. Without a wrapped object any hit widget covers; otherwise the hit widget and the
 * object's graph compete by their place in the tree.
 */
#include "ui/SceneCover.h"

#include "ui/widgets/Graph.h"

namespace felt::ui {
namespace {

bool Shows(const Widget& widget, const engine::SceneObject* wrapped) {
    const auto* graph = dynamic_cast<const Graph*>(&widget);
    return graph && graph->NativeObject() && graph->NativeObject()->Target().get() == wrapped;
}

// Of the graph that shows `wrapped` and `rival`, the one in front; null when neither is touchable.
const Widget* Frontmost(const Widget& widget, const engine::SceneObject* wrapped, const Widget* rival) {
    if (!widget.touchable) return nullptr;
    if (const auto* component = dynamic_cast<const Component*>(&widget)) {
        // The last child is the frontmost, and children come before their parent, so the first
        // match found is the one in front.
        for (auto child = component->Children().rbegin(); child != component->Children().rend(); ++child) {
            if (const Widget* found = Frontmost(**child, wrapped, rival)) return found;
        }
    }
    return &widget == rival || Shows(widget, wrapped) ? &widget : nullptr;
}

}  // namespace

bool CoversSceneObjects(Root& root, Vec2 screenPoint, const engine::SceneObject* wrapped) {
    if (root.IsModalWaiting()) return true;
    const auto hit = root.HitTest(screenPoint);
    if (!wrapped) return hit != nullptr;
    const Widget* front = Frontmost(root, wrapped, hit.get());
    return !front || !Shows(*front, wrapped);
}

}  // namespace felt::ui
