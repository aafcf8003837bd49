/*
 * Reads a card asset's text into rectangles and outlines and turns those into engine meshes, one
 * for a card face and one for the back. The constructor parses the whole text and builds the back
 * at once, while a face is cut into cells when its key is first asked for. The building methods
 * append to three shared scratch lists, and TakeMesh copies these into a mesh and empties them, so
 * one mesh must be finished before the next begins. Triangle indices count from the start of the
 * lists, which lets several pieces join in one mesh.
 */
#include "presentation/cards/PokerMeshData.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "base/Within.h"
#include "resources/ResMgr.h"

namespace felt {
namespace {

using Edges = PokerMeshData::Edges;

constexpr int kSuits = 4;
constexpr int kRanks = 13;
constexpr int kKeysPerSuit = 16;
constexpr int kCorners = 4;
constexpr size_t kPointsPerCorner = 5;
constexpr float kCellsPerUnit = 2;
constexpr float kLongestSide = 256;
constexpr float kBackZ = -0.05f;
constexpr Edges kBackPicture{0.01f, 0.01f, 0.49f, 0.49f};

// Parts beyond the `least` that are needed are left to the caller.
std::vector<std::string> SplitInto(std::string_view text, char separator, size_t least, const char* what) {
    auto parts = Text::Split(text, separator);
    if (parts.size() < least) throw Error("expected {} {}, found {}", least, what, parts.size());
    return parts;
}

float ParseFloat(std::string_view text) {
    const auto number = Text::ParseNumber(Text::Trim(text));
    // Tested after the narrowing, so a number too large for a float is refused along with text
    // that is no number.
    if (!number || !std::isfinite(static_cast<float>(*number))) {
        throw Error("\"{}\" is not a number", Text::Trim(text));
    }
    return static_cast<float>(*number);
}

Edges ParseEdges(std::string_view text) {
    // The order in the text is left, bottom, right, top: "0,0,0.5,1" gives a right edge of 0.5 and
    // a top of 1.
    const auto numbers = SplitInto(text, ',', 4, "numbers");
    return {ParseFloat(numbers[0]), ParseFloat(numbers[1]), ParseFloat(numbers[2]), ParseFloat(numbers[3])};
}

std::vector<Vec3> ParseOutline(std::string_view text) {
    std::vector<Vec3> outline;
    for (const std::string& point : SplitInto(text, '|', kPointsPerCorner, "points")) {
        const auto numbers = SplitInto(point, ',', 2, "numbers");
        outline.emplace_back(ParseFloat(numbers[0]), ParseFloat(numbers[1]), 0);
    }
    return outline;
}

// Two cells a unit, rounded down but at least one: 1.9 gives 3 and 256 gives 512. The difference
// 2.8 - 2.3 may come out just below 0.5; the tolerance lets it pass and the max lifts its 0 to 1.
// A negative length, from edges in the wrong order, throws as too small.
int32_t CellsAlong(float length) {
    constexpr float kRounding = 1e-4f;  // 2.8 - 2.3 is half a unit too
    if (length * kCellsPerUnit < 1 - kRounding) throw Error("a side of {} is too small for one cell", length);
    if (length > kLongestSide) throw Error("a side of {} is longer than {}", length, kLongestSide);
    return std::max(1, static_cast<int32_t>(length * kCellsPerUnit));
}

// The bottom left corner alone, for one colour all over.
Edges Flat(const Edges& uvs) {
    return {uvs.left, uvs.bottom, uvs.left, uvs.bottom};
}

}  // namespace

PokerMeshData::MeshPaiData::MeshPaiData(std::string_view datas) {
    const auto rectangles = SplitInto(datas, '|', 2, "rectangles");
    vertices = ParseEdges(rectangles[0]);
    uvs = ParseEdges(rectangles[1]);
    // Faces are built late, but a piece without cells is the asset's fault and shows now.
    CellsAlong(vertices.right - vertices.left);
    // Both limits of CellsAlong are tested here, so AddGrid meets no refused size when the face is
    // built later.
    CellsAlong(vertices.top - vertices.bottom);
}

PokerMeshData::PokerMeshData(const std::string& assetName) {
    Within(fmt::format("card asset \"{}\"", assetName), [&] {
        const auto asset =
            std::dynamic_pointer_cast<engine::TextAsset>(ResMgr::Require().GetAsset(assetName));
        if (!asset) throw Error("no such text asset is loaded");
        const auto parts = SplitInto(asset->Text(), '$', 2, "parts around \"$\"");
        ParseFaces(parts[0]);
        Within("back", [&] {
            // ParseBack must come first, as it fills the outlines and mUvRange that the mesh is
            // made from. Building the back here also sets mwRange, so GetFrontRect has the bounds
            // once the constructor is done.
            ParseBack(parts[1]);
            GetPaiBackMesh();
        });
    });
}

std::shared_ptr<engine::Mesh> PokerMeshData::GetPaiMesh(int key) {
    // Looked up before m_meshs is touched, so an unknown key leaves no empty entry behind. After
    // OnDestroy no key is found and the answer is null for all of them.
    const auto pieces = m_meshDatas.find(key);
    if (pieces == m_meshDatas.end()) return nullptr;
    auto& mesh = m_meshs[key];
    if (mesh) return mesh;
    for (const MeshPaiData& piece : pieces->second) CreateMesh(piece);
    mesh = TakeMesh(std::to_string(key));
    return mesh;
}

std::shared_ptr<engine::Mesh> PokerMeshData::GetPaiBackMesh() {
    if (m_backMesh) return m_backMesh;
    // The bounds and the body come from two opposite corners alone, so the other two outlines must
    // mirror them. A bottom right from (2.5, -3) to (2, -3.5) and a top left from (-2, 3.5) to
    // (-2.5, 3) give bounds of -2.5, -3.5, 2.5, 3.5 and a body of -2, -3, 2, 3.
    const auto& bottomRight = m_backDatas[0];
    const auto& topLeft = m_backDatas[3];
    mwRange = {topLeft[4].x, bottomRight[4].y, bottomRight[0].x, topLeft[0].y};
    const Edges body{topLeft[0].x, bottomRight[0].y, bottomRight[4].x, topLeft[4].y};
    Within("body", [&] { RectangleToMesh(body, kBackPicture); });
    for (int corner = 0; corner < kCorners; ++corner) {
        RectangleAngleToMesh(m_backDatas[corner], mUvRange);
        Within(fmt::format("edge {}", corner + 1), [&] { RectangleSideToMesh(corner, mUvRange); });
    }
    m_backMesh = TakeMesh("backMesh");
    return m_backMesh;
}

std::vector<PokerMeshData::MeshPaiData> PokerMeshData::GetMeshData(std::string_view data) {
    std::vector<MeshPaiData> pieces;
    for (const std::string& piece : Text::Split(data, '=')) {
        Within(fmt::format("piece {}", pieces.size() + 1), [&] { pieces.emplace_back(piece); });
    }
    return pieces;
}

// Each strip reaches from the body's edge to the card's bounds. The right-hand outlines begin on
// the card's side and the left-hand ones end there, hence the mix of points 0 and 4. Needs all
// four outlines, which ParseBack makes sure of.
Edges PokerMeshData::GetSideVectors(int startIdx) const {
    const auto& bottomRight = m_backDatas[0];
    const auto& topRight = m_backDatas[1];
    const auto& bottomLeft = m_backDatas[2];
    const auto& topLeft = m_backDatas[3];
    switch (startIdx) {
        case 0:
            return {bottomRight[4].x, bottomRight[0].y, bottomRight[0].x, topRight[0].y};
        case 1:
            return {topLeft[0].x, topRight[0].y, topRight[4].x, topLeft[0].y};
        case 2:
            return {topLeft[4].x, bottomLeft[4].y, topLeft[0].x, topLeft[4].y};
        case 3:
            return {topLeft[0].x, bottomRight[4].y, bottomRight[4].x, bottomRight[0].y};
        default:
            return {};
    }
}

void PokerMeshData::OnDestroy() {
    // Meshes handed out earlier live on with whoever holds them.
    m_meshDatas.clear();
    m_meshs.clear();
    ClearLists();
}

void PokerMeshData::ParseFaces(std::string_view text) {
    const auto lines = SplitInto(text, '\n', kSuits * kRanks, "lines of faces");
    for (int line = 0; line < kSuits * kRanks; ++line) {
        const int key = line / kRanks * kKeysPerSuit + line % kRanks + 1;
        m_meshDatas[key] = Within(fmt::format("line {}", line + 1), [&] { return GetMeshData(lines[line]); });
    }
}

void PokerMeshData::ParseBack(std::string_view text) {
    const auto parts = SplitInto(text, '%', 2, "parts around \"%\"");
    const auto outlines = Text::Split(parts[0], '=');
    // Exactly four, unlike the minimum that SplitInto asks for, since the corners are known by
    // their place in this list.
    if (outlines.size() != kCorners) throw Error("expected {} outlines, found {}", kCorners, outlines.size());
    for (const std::string& outline : outlines) {
        Within(fmt::format("outline {}", m_backDatas.size() + 1),
               [&] { m_backDatas.push_back(ParseOutline(outline)); });
    }
    mUvRange = Within("texture rectangle", [&] { return ParseEdges(parts[1]); });
}

void PokerMeshData::CreateMesh(const MeshPaiData& paiData) {
    AddCells(AddGrid(paiData.vertices, 0, paiData.uvs), Winding::Front);
}

// One side is the plain paper under the face, the other the picture of the back.
void PokerMeshData::RectangleToMesh(const Edges& verts, const Edges& uvs) {
    // The two sides share positions but not texture coordinates, so each needs a grid of its own.
    // A rim strip has one colour and gets by with a single grid for both windings.
    const Grid paper = AddGrid(verts, kBackZ, Flat(uvs));
    AddCells(AddGrid(verts, kBackZ, uvs), Winding::Reverse);
    AddCells(paper, Winding::Front);
}

// Fills a corner with a fan around its inner point: five outline points give four wedges, each
// added in both windings so that one of them faces the viewer from either side.
void PokerMeshData::RectangleAngleToMesh(const std::vector<Vec3>& datas, const Edges& uvs) {
    const auto centre = static_cast<int32_t>(vectorList.size());
    const Vec3 first = datas[0], last = datas[4];
    // The inner point takes one coordinate from each end of the outline. On the right, (2.5, -3)
    // to (2, -3.5) gives (2, -3); on the left, (-2, 3.5) to (-2.5, 3) gives (-2, 3). The sign of x
    // tells the two cases apart, so the card must lie across x = 0.
    vectorList.push_back(first.x > 0 ? Vec3(last.x, first.y, kBackZ) : Vec3(first.x, last.y, kBackZ));
    vectorList.insert(vectorList.end(), datas.begin(), datas.end());
    // Only the new entries get this value, which relies on both lists having had the same length
    // before.
    uvList.resize(vectorList.size(), Vec2(uvs.left, uvs.bottom));
    for (int32_t point = centre + 1; point + 1 < static_cast<int32_t>(vectorList.size()); ++point) {
        trianglesList.insert(trianglesList.end(), {centre, point, point + 1, centre, point + 1, point});
    }
}

void PokerMeshData::RectangleSideToMesh(int startIdx, const Edges& uvs) {
    const Grid strip = AddGrid(GetSideVectors(startIdx), kBackZ, Flat(uvs));
    AddCells(strip, Winding::Reverse);
    AddCells(strip, Winding::Front);
}

PokerMeshData::Grid PokerMeshData::AddGrid(const Edges& area, float z, const Edges& uvs) {
    const Vec2 size(area.right - area.left, area.top - area.bottom);
    // The base is taken before any vertex is added. The vertices follow row by row from the top
    // left, (columns + 1) * (rows + 1) of them, as neighbouring cells share their edges.
    const Grid grid{static_cast<int32_t>(vectorList.size()), CellsAlong(size.x), CellsAlong(size.y)};
    const Vec2 cells(grid.columns, grid.rows);
    for (int32_t row = 0; row <= grid.rows; ++row) {
        for (int32_t column = 0; column <= grid.columns; ++column) {
            const Vec2 offset = size / cells * Vec2(column, row);
            const Vec2 share = Vec2(column, row) / cells;
            vectorList.emplace_back(area.left + offset.x, area.top - offset.y, z);
            uvList.emplace_back(uvs.left + share.x * (uvs.right - uvs.left),
                                uvs.top + share.y * (uvs.bottom - uvs.top));
        }
    }
    return grid;
}

void PokerMeshData::AddCells(const Grid& grid, Winding winding) {
    for (int32_t row = 0; row < grid.rows; ++row) {
        for (int32_t column = 0; column < grid.columns; ++column) {
            // In a grid of 2 columns with base 0, the second cell of the first row has tl 1, tr 2,
            // bl 4 and br 5. Front runs counterclockwise where x points right and y up; Reverse
            // swaps two corners of each triangle, which then faces the other way.
            const int32_t tl = grid.base + row * (grid.columns + 1) + column, tr = tl + 1;
            const int32_t bl = tl + grid.columns + 1, br = bl + 1;
            if (winding == Winding::Front) {
                trianglesList.insert(trianglesList.end(), {tl, bl, tr, bl, br, tr});
            } else {
                trianglesList.insert(trianglesList.end(), {tl, tr, bl, bl, tr, br});
            }
        }
    }
}

std::shared_ptr<engine::Mesh> PokerMeshData::TakeMesh(std::string name) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = std::move(name);
    mesh->vertices = vectorList;
    mesh->triangles = trianglesList;
    mesh->uv = uvList;
    // Without this the next mesh would start with the geometry of this one.
    ClearLists();
    return mesh;
}

void PokerMeshData::ClearLists() {
    vectorList.clear();
    trianglesList.clear();
    uvList.clear();
}

}  // namespace felt
