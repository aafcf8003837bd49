/*
 * Shows a scene object inside a widget. Draw places it with the brush's transform, and the
 * Embedding component on the object asks WorldToScreen for its place outside drawing; both rely on
 * WorldToLocal, so the two agree. The wrapper owns a share of the object, while the component
 * refers back weakly, so they do not keep each other alive.
 */
#include "ui/widgets/Wrapper.h"

#include "base/Error.h"
#include "engine/render/Embedding.h"
#include "engine/render/SceneDrawing.h"

namespace felt::ui {
namespace {

Mat4 WorldToLocal(const Widget& host) {
    // Flips y and puts the world's origin in the middle of the host: in a host of 100 by 60, the
    // world's (10, 20) lands on (60, 10).
    return {{1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 1, 0}, {host.Size() / 2.f, 0, 1}};
}

}  // namespace

std::shared_ptr<Wrapper> Wrapper::Create(std::shared_ptr<engine::SceneObject> target) {
    if (!Exists(target)) throw Error("there is no scene object to wrap");
    // An earlier component would go on answering for the wrapper it was made with.
    if (const auto earlier = target->GetComponent<engine::Embedding>()) earlier->Destroy();
    const auto wrapper = std::make_shared<Wrapper>();
    target->AddComponent<engine::Embedding>([weak = std::weak_ptr(wrapper)] {
        const auto held = weak.lock();
        return held ? held->WorldToScreen() : std::nullopt;
    });
    wrapper->mTarget = std::move(target);
    return wrapper;
}

void Wrapper::SetLayer(int layer) {
    if (!Exists(mTarget)) return;
    // Walks the object and its descendants with a list instead of recursion. Children added later
    // keep their own layer.
    for (std::vector pending{&mTarget->GetTransform()}; !pending.empty();) {
        const engine::Transform* node = pending.back();
        pending.pop_back();
        node->Owner().layer = layer;
        for (const auto& child : node->Children()) pending.push_back(child.get());
    }
}

void Wrapper::Dispose() {
    MarkDead();
    if (Exists(mTarget)) mTarget->Destroy();
}

void Wrapper::Draw(const Brush& brush) const {
    const auto host = mHost.lock();
    if (!host || !visible) return;
    engine::SceneDrawing::Draw(brush.canvas, *mTarget, brush.toScreen * WorldToLocal(*host), brush.tint);
}

std::optional<Mat4> Wrapper::WorldToScreen() const {
    const auto host = mHost.lock();
    if (!host || !visible || !host->IsOnScreen()) return {};
    return host->ToScreen() * WorldToLocal(*host);
}

}  // namespace felt::ui
