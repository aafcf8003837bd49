#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace felt::engine {

// Holds the mesh that the MeshRenderer beside it draws.
class MeshFilter final : public Component {
public:
    // Other objects may show the same one; null when there is none.
    const std::shared_ptr<Mesh>& SharedMesh() const { return mMesh; }

    void SetMesh(std::shared_ptr<Mesh> mesh) {
        if (mesh == mMesh) return;
        mMesh = std::move(mesh);
        mIsOwn = false;
    }

    // The mesh to change: the first call after SetMesh replaces it by a copy for this object alone.
    const std::shared_ptr<Mesh>& OwnMesh() {
        if (!mIsOwn) mMesh = mMesh ? mMesh->Clone() : std::make_shared<Mesh>();
        mIsOwn = true;
        return mMesh;
    }

private:
    std::shared_ptr<Mesh> mMesh;
    bool mIsOwn = false;
};

}  // namespace felt::engine
