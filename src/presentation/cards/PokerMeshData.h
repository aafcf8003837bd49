#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace felt {

// The meshes of the 52 card faces and of the back, from a card asset (docs/animation.md). A card's key is
// suit * 16 + rank, with suits from 0 to 3 and ranks from 1 to 13. Main thread only.
class PokerMeshData {
public:
    struct Edges {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    // One piece of a face: where it lies on the card, and where in the texture.
    struct MeshPaiData {
        explicit MeshPaiData(std::string_view datas);

        Edges vertices;
        Edges uvs;
    };

    // Takes the asset from the cache. Throws, saying where, when it is not there or is malformed.
    explicit PokerMeshData(const std::string& assetName);

    // Built at the first request; null for a value that is no card key.
    std::shared_ptr<engine::Mesh> GetPaiMesh(int key);
    std::shared_ptr<engine::Mesh> GetPaiBackMesh();

    // The whole card's bounds.
    const Edges& GetFrontRect() const { return mwRange; }

    static std::vector<MeshPaiData> GetMeshData(std::string_view data);

    // The rim between two corners: right, top, left and bottom from 0 to 3, and all zero otherwise.
    Edges GetSideVectors(int startIdx) const;

    // Forgets the faces; the back stays.
    void OnDestroy();

private:
    enum class Winding { Front, Reverse };

    // Where a grid's vertices lie in the lists.
    struct Grid {
        int32_t base;
        int32_t columns;
        int32_t rows;
    };

    void ParseFaces(std::string_view text);
    void ParseBack(std::string_view text);

    // These append to the scratch lists.
    void CreateMesh(const MeshPaiData& paiData);
    void RectangleToMesh(const Edges& verts, const Edges& uvs);
    void RectangleAngleToMesh(const std::vector<Vec3>& datas, const Edges& uvs);
    void RectangleSideToMesh(int startIdx, const Edges& uvs);
    Grid AddGrid(const Edges& area, float z, const Edges& uvs);
    void AddCells(const Grid& grid, Winding winding);

    std::shared_ptr<engine::Mesh> TakeMesh(std::string name);
    void ClearLists();

    std::vector<Vec3> vectorList;
    std::vector<int32_t> trianglesList;
    std::vector<Vec2> uvList;
    std::map<int, std::vector<MeshPaiData>> m_meshDatas;
    std::map<int, std::shared_ptr<engine::Mesh>> m_meshs;
    std::vector<std::vector<Vec3>> m_backDatas;  // bottom right, top right, bottom left, top left
    Edges mwRange;
    Edges mUvRange;
    std::shared_ptr<engine::Mesh> m_backMesh;
};

}  // namespace felt
