/*
 * Bends a card by moving the vertices of its face and back meshes onto a cone. initPokerData loads
 * the meshes, updateCardValue picks the face and stores its flat vertices, updateCenterPos places
 * the cone's tip, and updateMeshRender computes the bend, in that order. Every bend is computed
 * from the stored flat vertices, so errors don't add up from one call to the next.
 */
#include "presentation/cards/PokerMeshAnimo.h"

#include <algorithm>
#include <cmath>

#include "base/Error.h"
#include "engine/render/MeshFilter.h"

namespace felt {
namespace {

using engine::MeshFilter;
using engine::SceneObject;

constexpr float kFlatAngle =
    1.57f;  // not quite a right angle: scripts pass this very number to lay a card flat
constexpr float kBackOffset = 0.05f;

std::shared_ptr<MeshFilter> FilterOf(const std::shared_ptr<SceneObject>& object) {
    return Exists(object) ? object->GetComponent<MeshFilter>() : nullptr;
}

}  // namespace

void PokerMeshAnimo::initPokerData(const std::string& assetName, std::shared_ptr<SceneObject> back,
                                   std::shared_ptr<SceneObject> front) {
    // Both objects are checked before anything is stored, so a throw here leaves the card as it
    // was. A missing object passes the check.
    for (const auto& object : {back, front}) {
        if (Exists(object) && !FilterOf(object)) throw Error("{} has no mesh filter", object->name);
    }
    initPokerData(assetName);
    backObj = std::move(back);
    frontObj = std::move(front);
    if (const auto filter = FilterOf(backObj)) filter->SetMesh(meshData->GetPaiBackMesh());
    backVer0 = meshData->GetPaiBackMesh()->vertices;
}

void PokerMeshAnimo::initPokerData(const std::string& assetName) {
    // Later calls keep the data already loaded, whatever name they give, until OnDestroy drops it.
    if (!meshData) meshData = std::make_unique<PokerMeshData>(assetName);
}

bool PokerMeshAnimo::updateCardValue(const std::shared_ptr<SceneObject>& obj, int cardValue) {
    const auto filter = FilterOf(obj);
    if (!filter || !meshData) return false;
    // A value that is no card's key leaves the object without a mesh.
    filter->SetMesh(cardValue <= 0 ? meshData->GetPaiBackMesh() : meshData->GetPaiMesh(cardValue));
    return false;
}

bool PokerMeshAnimo::updateCardValue(int pokerValue) {
    const auto front = FilterOf(frontObj);
    const auto face = meshData && front ? meshData->GetPaiMesh(pokerValue) : nullptr;
    // Everything is looked up before the first change, so an unknown value leaves the old face and
    // its bend in place.
    if (!face) return false;
    frontVer0 = face->vertices;
    front->SetMesh(face);
    if (const auto back = FilterOf(backObj)) back->OwnMesh()->vertices = backVer0;
    return true;
}

void PokerMeshAnimo::updateCenterPos(Vec2 p) {
    if (!meshData) throw Error("the card has no data yet: call initPokerData first");
    const auto& card = meshData->GetFrontRect();
    // Only the signs of `p` count, and 0 counts as positive. With right 1 and top 1.5, a drag of
    // (1, 1) gives (2, -3). For a card centred on the origin the tip thus lies outside it, with
    // all vertices on one side, as Curl needs.
    center = {2 * card.right * (p.x < 0 ? -1 : 1), -2 * card.top * (p.y < 0 ? -1 : 1)};
}

bool PokerMeshAnimo::updateMeshRender(float changeAngle) {
    const auto front = FilterOf(frontObj), back = FilterOf(backObj);
    // The flat face vertices are empty until updateCardValue(int) has succeeded, so there is
    // nothing to bend before that.
    if (!front || !back || frontVer0.empty()) return false;
    updateMeshByCone(*front->OwnMesh(), frontVer0, kFlatAngle - changeAngle, false);
    updateMeshByCone(*back->OwnMesh(), backVer0, kFlatAngle - changeAngle, true);
    return false;
}

void PokerMeshAnimo::OnDestroy() {
    if (meshData) meshData->OnDestroy();
    meshData = nullptr;
    backVer0 = {};
    frontVer0 = {};
    frontObj = backObj = nullptr;
}

void PokerMeshAnimo::updateMeshByCone(engine::Mesh& mesh, const std::vector<Vec3>& v, float an,
                                      bool isBack) const {
    mesh.vertices = v;
    // From a changeAngle of 1.57 on, `an` is 0 or less and the flat copy stays. Curl divides by
    // the sine, which would be 0 at exactly that point.
    if (an > 0 && std::isfinite(an)) {
        const ConeAngle theta{std::sin(an), std::cos(an)};
        for (Vec3& p : mesh.vertices) {
            p = center.y < 0 ? curlTurnUp(p, theta, isBack) : curlTurnDown(p, theta, isBack);
        }
    }
    // Needed for the flat case too, because the mesh may still carry the normals of an earlier
    // bend.
    mesh.RecalculateNormals();
}

// Wraps the card's plane around a cone whose tip is the centre.
Vec3 PokerMeshAnimo::Curl(Vec3 p, ConeAngle theta, float upwards, bool isBack) const {
    const float distance = glm::distance(Vec2(p), center);
    // The tip stays where it is, and the division below would fail for it.
    if (distance == 0) return p;
    // Rounding can push the quotient just past 1, where asin gives NaN. Dividing by the sine keeps
    // arc lengths: the radius shrinks by that factor, so the angle grows by it.
    const float alpha = std::asin(std::clamp((p.x - center.x) / distance, -1.f, 1.f)) / theta.sin;
    const float radius = distance * theta.sin;
    const float height = radius * (1 - std::cos(alpha));
    // With sine 0.5 and cosine 0.87, a point 2 from the tip and 1 to its left gets alpha -60
    // degrees, radius 1 and height 0.5. For `upwards` 1 it lands 0.87 left of the tip, 1.75 above
    // it and at z -0.43, still 2 away. The back is shifted by kBackOffset, which keeps its surface
    // apart from the face's.
    return {center.x + radius * std::sin(alpha), center.y + upwards * (distance - theta.sin * height),
            (isBack ? kBackOffset : 0) - theta.cos * height};
}

}  // namespace felt
