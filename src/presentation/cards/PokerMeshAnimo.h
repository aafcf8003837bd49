#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "presentation/cards/PokerMeshData.h"

namespace felt {

// One card, as a face object and a back object, that bends like a page. At rest it lies face down.
// Each bend starts from the flat shape and changes only the objects' own meshes. Main thread only.
class PokerMeshAnimo final : public Object {
public:
    // The card asset is read once. Throws when it is missing or malformed, or an object has no mesh filter.
    void initPokerData(const std::string& assetName, std::shared_ptr<engine::SceneObject> back,
                       std::shared_ptr<engine::SceneObject> front);
    void initPokerData(const std::string& assetName);

    // Gives any object a face, or the back for 0 or less. Scripts get false whatever happened.
    bool updateCardValue(const std::shared_ptr<engine::SceneObject>& obj, int cardValue);

    // Gives this card that face and lays it flat. False, and no change, without a face object or a card key.
    bool updateCardValue(int pokerValue);

    // `p` is the way that a corner is dragged, with y upwards: (1, 1) lifts the bottom left one. Throws
    // before initPokerData.
    void updateCenterPos(Vec2 p);
    Vec2 Center() const { return center; }

    // Flat at 0, rolled ever tighter towards 1.57, and flat again from there on. Scripts get false.
    bool updateMeshRender(float changeAngle);

    void OnDestroy();

private:
    struct ConeAngle {
        float sin;
        float cos;
    };

    void updateMeshByCone(engine::Mesh& mesh, const std::vector<Vec3>& v, float an, bool isBack) const;
    Vec3 curlTurnUp(Vec3 p, ConeAngle theta, bool isBack) const { return Curl(p, theta, 1, isBack); }
    Vec3 curlTurnDown(Vec3 p, ConeAngle theta, bool isBack) const { return Curl(p, theta, -1, isBack); }
    Vec3 Curl(Vec3 p, ConeAngle theta, float upwards, bool isBack) const;

    std::unique_ptr<PokerMeshData> meshData;
    std::shared_ptr<engine::SceneObject> frontObj;
    std::shared_ptr<engine::SceneObject> backObj;
    std::vector<Vec3> backVer0;
    std::vector<Vec3> frontVer0;
    Vec2 center{0};
};

}  // namespace felt
