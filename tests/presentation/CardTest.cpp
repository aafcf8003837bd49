/*
 * Builds playing-card meshes from a text asset and checks their geometry, their error messages,
 * how they curl and how they look on the screen. The fixture caches the table assets and a tiny
 * deck whose numbers can be worked out by hand. Deal turns a deck and a key into a card in the
 * scene; the curl test then reads its vertices, while the last two tests photograph the screen and
 * judge the pixels.
 */
#include <cmath>

#include "base/Text.h"
#include "engine/graphics/Display.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/cards/PokerMeshAnimo.h"
#include "support/EngineTest.h"
#include "support/TableAssets.h"

namespace felt::test {
namespace {

using namespace engine;

// A card of 2 by 3 with corners of half a unit. Line 39 has a narrower piece than the others.
std::string SmallDeck() {
    std::string text;
    for (int line = 0; line < 52; ++line) {
        // A piece is a rectangle given by two opposite corners and, after the bar, its rectangle
        // of the texture. Index 38 is the 39th line, which belongs to key 2 * 16 + 13 = 45; its
        // "\r\n" makes sure that a carriage return is accepted.
        text += line == 38 ? "0,0,1.25,1|0,0,1,1\r\n" : "-1,-1.5,1,1.5|0.5,0.5,1,1\n";
    }
    // Four rounded corners of five points each follow the dollar sign, in the order bottom right,
    // top right, bottom left, top left. The back's texture rectangle follows the percent sign.
    return text +
           "$1,-1|.96,-1.2|.85,-1.35|.7,-1.46|.5,-1.5=1,1|.96,1.2|.85,1.35|.7,1.46|.5,1.5"
           "=-.5,-1.5|-.7,-1.46|-.85,-1.35|-.96,-1.2|-1,-1=-.5,1.5|-.7,1.46|-.85,1.35|-.96,1.2|-1,1%0.2,0.3,"
           "0,0";
}

class CardTest : public EngineTest {
protected:
    struct Card {
        std::shared_ptr<SceneObject> root, back, front;
        std::shared_ptr<PokerMeshAnimo> animo = std::make_shared<PokerMeshAnimo>();
    };

    CardTest() {
        CacheTableAssets(folder);
        CacheAsset(folder, "Small.txt", SmallDeck());
    }

    // The scene keeps the card after the returned handles are dropped, so a caller may ignore all
    // but what it wants to change. The scale is reset to 1 to let mesh units equal world units.
    static Card Deal(const std::string& deck, int key, Vec2 place = Vec2(0)) {
        Card card;
        card.root = static_cast<Prefab&>(*ResMgr::Instance()->GetAsset("Card")).Instantiate();
        Transform& node = card.root->GetTransform();
        node.localScale = Vec3(1);
        node.localPosition = Vec3(place, 0);
        card.back = Shared(&node.Find("Back")->Owner());
        card.front = Shared(&node.Find("Front")->Owner());
        card.animo->initPokerData(deck, card.back, card.front);
        EXPECT_TRUE(card.animo->updateCardValue(key));
        return card;
    }

    // The object must have a mesh, since the pointer is followed unchecked; a test that expects
    // none compares SharedMesh() itself.
    static const Mesh& MeshOf(const std::shared_ptr<SceneObject>& object) {
        return *object->GetComponent<MeshFilter>()->SharedMesh();
    }

    // Shows `height` world units from top to bottom, so a unit covers pixels.y / height pixels.
    static std::shared_ptr<Texture> Photograph(const std::string& fileName, Vec2 pixels, float height) {
        Display::SetSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        Camera::Main()->SetOrthographicSize(height / 2);
        const auto picture = Display::Capture();
        Files::Replace(ScreenshotPath(fileName), picture->EncodePng());
        return picture;
    }
};

TEST_F(CardTest, BuildsFacesAndTheBackFromTheAsset) {
    PokerMeshData data("Small");
    const auto face = data.GetPaiMesh(1);
    EXPECT_EQ(face, data.GetPaiMesh(1));
    // A side is cut into cells of half a unit: 2 by 3 gives 4 by 6 cells, hence 5 * 7 vertices and
    // 4 * 6 * 2 * 3 = 144 indices. Vertices run row by row from the top left, so the one below
    // vertex 0 is vertex 5.
    ASSERT_EQ(face->vertices.size(), 35);
    EXPECT_EQ(face->triangles.size(), 144);
    EXPECT_THAT(std::vector(&face->triangles[0], &face->triangles[6]), ElementsAre(0, 5, 1, 5, 6, 1));
    EXPECT_EQ(face->vertices[0], Vec3(-1, 1.5, 0));
    EXPECT_EQ(face->uv[0], Vec2(0.5, 1));
    EXPECT_EQ(face->uv[34], Vec2(1, 0.5));
    EXPECT_EQ(data.GetPaiMesh(45)->name, "45");
    // A width of 1.25 does not divide evenly: it becomes two cells of 0.625.
    EXPECT_EQ(data.GetPaiMesh(45)->vertices[1].x, 0.625f);
    // Keys count 1 to 13 within each block of 16, so 14 and 16 fall into the gap after the first
    // suit and 62 lies just past the last card, 61.
    for (const int key : {-1, 0, 14, 16, 62}) EXPECT_EQ(data.GetPaiMesh(key), nullptr) << key;

    // The body twice, four fans, two long edges and two short ones.
    const auto back = data.GetPaiBackMesh();
    // The inner body of 1 by 2 has 3 * 5 vertices. A fan has its centre and five points, and an
    // edge two rows. Fans and edges are filled twice over the same vertices, once for each side,
    // which is why a fan of four triangles counts eight.
    EXPECT_EQ(back->vertices.size(), 2 * 15 + 4 * 6 + 2 * 10 + 2 * 6);
    EXPECT_EQ(back->triangles.size(), 3 * (2 * 16 + 4 * 8 + 2 * 16 + 2 * 8));
    EXPECT_THAT(std::vector(&back->triangles[0], &back->triangles[3]), ElementsAre(15, 16, 18));
    EXPECT_EQ(back->vertices[30], Vec3(0.5, -1, -0.05f));
    EXPECT_EQ(back->uv[30], Vec2(0.2f, 0.3f));

    // Destroying the data gives up the faces but leaves the back available.
    data.OnDestroy();
    EXPECT_EQ(data.GetPaiMesh(1), nullptr);
    EXPECT_EQ(data.GetPaiBackMesh(), back);
}

TEST_F(CardTest, ABadAssetIsAnErrorThatSaysWhere) {
    // Each case replaces every occurrence of the first text in the whole deck, so that text must
    // be unique unless all are meant, as with "\n", which joins the 52 lines into one.
    const char* const cases[][3] = {
        {"0,0,1.25,1|", "0,0,0.4,1|", "line 39: piece 1: a side of 0.4 is too small"},
        {"0,0,1.25,1|", "0,0,1e9,1|", "line 39: piece 1: a side of 1000000000 is longer"},
        {"1,1\r", "1,1=0,0,1,x|0,0,1,1", "line 39: piece 2: \"x\" is not a number"},
        {"\n", "=", "expected 52 lines of faces, found 1"},
        {"$", "", "expected 2 parts"},
        {"|.96,1.2|", "|", "back: outline 2: expected 5 points, found 4"},
        {"$1,-1|", "$0.7,-1|", "back: edge 1: a side of"},
        {",0.3,0,0", "", "back: texture rectangle: expected 4 numbers"}};
    int number = 0;
    for (const auto& [from, to, message] : cases) {
        const std::string name = fmt::format("Bad{}", ++number);
        CacheAsset(folder, name + ".txt", Text::ReplaceAll(SmallDeck(), from, to));
        ASSERT_FALSE(Guarded([&] { PokerMeshData{name}; })) << message;
        EXPECT_THAT(Errors().back(), HasSubstr(fmt::format("card asset \"{}\": {}", name, message)));
    }
    EXPECT_THROW(PokerMeshData("Missing"), Error);
    EXPECT_THROW(PokerMeshData("CardAtlas"), Error);
}

TEST_F(CardTest, CurlsFromTheRestShapeAroundTheChosenCorner) {
    const Card card = Deal("Small", 1);
    const auto flatFace = MeshOf(card.front).vertices, flatBack = MeshOf(card.back).vertices;
    for (const float angle : {0.f, 1.f, 1.5699999f, -1.5716f, -INFINITY, NAN}) {
        card.animo->updateMeshRender(angle);  // the centre is still on a vertex
        for (const Vec3 p : MeshOf(card.front).vertices) ASSERT_TRUE(std::isfinite(p.x + p.y + p.z)) << angle;
        // Vertex 17 is row 3, column 2, the middle of the card. Its distance from the centre of
        // the curl is zero here, and that must not turn into NaN.
        EXPECT_EQ(MeshOf(card.front).vertices[17], Vec3(0));
    }

    // The top left vertex is (-1, 1.5).
    const std::tuple<Vec2, Vec2, Vec3> cases[] = {{{0.3, 0.8}, {2, -3}, {-0.5871f, 1.5623f, -1.3199f}},
                                                  {{0, 0}, {2, -3}, {-0.5871f, 1.5623f, -1.3199f}},
                                                  {{-0.3, -0.8}, {-2, 3}, {-1.1376f, 1.4792f, -0.44f}}};
    for (const auto& [direction, centre, corner] : cases) {
        card.animo->updateCenterPos(direction);
        card.animo->updateMeshRender(1);
        EXPECT_EQ(card.animo->Center(), centre);
        EXPECT_LT(glm::distance(MeshOf(card.front).vertices[0], corner), 1e-3);
    }

    card.animo->updateMeshRender(0);
    EXPECT_LT(glm::distance(MeshOf(card.back).vertices[0], Vec3(-0.5, 1, 0.05)), 1e-3);
    // Near a quarter turn the face is flat again; the exact comparison allows no leftover
    // rounding.
    card.animo->updateMeshRender(1.57f);
    EXPECT_EQ(MeshOf(card.front).vertices, flatFace);

    card.animo->updateMeshRender(1);
    // A refused key must leave the curl alone, while an accepted one, even the same key again,
    // flattens both sides.
    EXPECT_FALSE(card.animo->updateCardValue(14));
    EXPECT_NE(MeshOf(card.back).vertices, flatBack);
    EXPECT_TRUE(card.animo->updateCardValue(1));
    EXPECT_EQ(MeshOf(card.front).vertices, flatFace);
    EXPECT_EQ(MeshOf(card.back).vertices, flatBack);

    card.animo->updateCardValue(card.front, 0);
    EXPECT_EQ(MeshOf(card.front).name, "backMesh");
    card.animo->updateCardValue(card.front, 99);
    EXPECT_EQ(card.front->GetComponent<MeshFilter>()->SharedMesh(), nullptr);
    card.animo->updateMeshRender(1);
    Display::Capture();  // draws what has no mesh
    card.front->Destroy();
    EXPECT_FALSE(card.animo->updateCardValue(1));
    card.animo->updateMeshRender(1);
}

TEST_F(CardTest, EveryCardOfTheSampleShowsItsFace) {
    for (int line = 0; line < 52; ++line) {
        const Vec2 place(7.5 * (line % 13 - 6), 10.5 * (1.5 - line / 13));
        Deal("CardData", line / 13 * 16 + line % 13 + 1, place)
            .root->GetTransform()
            .SetLocalEulerAngles({0, 180, 0});
    }
    const auto picture = Photograph("card-faces.png", {2000, 860}, 43);
    // There are 860 / 43 = 20 pixels to a unit and y counts from the top. The first column is at
    // 1000 - 45 * 20 = 100, the top row at 430 - 15.75 * 20 = 115 and the bottom row at 745.
    const Pixel aceOfDiamonds = picture->PixelAt(100, 115), aceOfSpades = picture->PixelAt(100, 745);
    EXPECT_TRUE(aceOfDiamonds.r > 150 && aceOfDiamonds.g < 60);
    EXPECT_TRUE(aceOfSpades.r > 0 && aceOfSpades.r < 60);
}

TEST_F(CardTest, ACurledCardShowsItsFaceOverItsBack) {
    constexpr int kKingOfSpades = 61;
    std::vector<Card> cards{Deal("CardData", kKingOfSpades, {-28, 0})};
    const Vec2 corners[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const float angles[] = {1.05f, 1.15f, 1.23f};
    for (int i = 0; i < 12; ++i) {
        cards.push_back(Deal("CardData", kKingOfSpades, Vec2(14 * (i % 4 - 1), 12 * (1 - i / 4))));
        cards.back().animo->updateCenterPos(corners[i % 4]);
        cards.back().animo->updateMeshRender(angles[i / 4]);
    }
    const auto byDepth = Photograph("card-curls.png", {2200, 1100}, 38);

    // No part of a face that is turned to the viewer is ever behind the back.
    for (const Card& card : cards) card.front->GetComponent<MeshRenderer>()->sortingOrder = 1;
    // Drawing the faces last changes nothing, so depth alone had already put them in front.
    EXPECT_TRUE(std::ranges::equal(byDepth->Pixels(), Display::Capture()->Pixels()));
    for (const Card& card : cards) card.front->SetActive(false);
    // Without the faces the picture must differ, or the comparison above would also pass with no
    // face in view.
    EXPECT_FALSE(std::ranges::equal(byDepth->Pixels(), Display::Capture()->Pixels()));
}

}  // namespace
}  // namespace felt::test
