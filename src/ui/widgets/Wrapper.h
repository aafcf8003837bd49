#pragma once

#include <memory>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "ui/Widget.h"

namespace felt::ui {

// Holds a scene object so that a graph can show it, about its centre and with y running upwards. One of the
// object's units is one design unit. The camera does not draw the object any more.
class Wrapper : public Object {
public:
    // Throws when there is no such object.
    static std::shared_ptr<Wrapper> Create(std::shared_ptr<engine::SceneObject> target);

    bool visible = true;

    const std::shared_ptr<engine::SceneObject>& Target() const { return mTarget; }

    int Layer() const { return mTarget->layer; }
    // Of the object and all below it.
    void SetLayer(int layer);

    // Destroys the object too.
    void Dispose();

private:
    friend class Graph;

    void Draw(const Brush& brush) const;
    std::optional<Mat4> WorldToScreen() const;

    std::shared_ptr<engine::SceneObject> mTarget;
    std::weak_ptr<Widget> mHost;
};

}  // namespace felt::ui
