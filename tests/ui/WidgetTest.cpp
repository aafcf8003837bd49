#include "engine/render/SceneDrawing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "support/UiTest.h"
#include "ui/Stage.h"
#include "ui/widgets/Graph.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/TextField.h"

namespace felt::test {
namespace {

using namespace ui;
using engine::Display::SetSize;

using Widgets = UiTest;

Rect BoxOf(const std::shared_ptr<Widget>& widget) {
    return {widget->Position().x, widget->Position().y, widget->Size().x, widget->Size().y};
}

TEST_F(Widgets, TheRootFitsTheDesignSizeAndFullScreenChildrenFollowIt) {
    const auto shown = std::make_shared<Component>(), away = std::make_shared<Component>();
    shown->MakeFullScreen();
    away->MakeFullScreen();
    Root().AddChild(shown);
    Root().SetContentScaleFactor(1280, 720);

    SetSize(2400, 1080);
    EXPECT_EQ(shown->Size(), Vec2(1600, 720));
    EXPECT_EQ(shown->LocalToScreen({100, 100}), Vec2(150, 150));
    EXPECT_FLOAT_EQ(engine::Scene::Find("Stage/Root")->GetTransform().WorldScale().x, 10.f / 720);

    SetSize(640, 480);
    Root().AddChild(away);
    EXPECT_EQ(away->Size(), Vec2(1280, 960));
    EXPECT_THROW(Root().SetContentScaleFactor(0, 720), Error);
}

TEST_F(Widgets, ChildrenKeepToTheirAnchorsEvenAfterBeingSqueezedToNothing) {
    const auto main = Show(R"("children": [
        {"position": [10, 10], "size": [20, 20]},
        {"position": [90, 70], "size": [20, 20], "anchorX": "center", "anchorY": "bottom"},
        {"position": [10, 40], "size": [180, 20], "anchorX": "stretch", "anchorY": "center"}])");
    main->SetSize({0, 0});
    EXPECT_EQ(main->GetChildAt(2)->Size(), Vec2(0, 20));
    main->SetSize({300, 200});
    EXPECT_EQ(BoxOf(main->GetChildAt(0)), (Rect{10, 10, 20, 20}));
    EXPECT_EQ(BoxOf(main->GetChildAt(1)), (Rect{140, 170, 20, 20}));
    EXPECT_EQ(BoxOf(main->GetChildAt(2)), (Rect{10, 90, 280, 20}));
}

TEST_F(Widgets, AControllerShowsHidesAndMovesItsFollowers) {
    const auto main = Show(R"("controllers": {"Type": ["both", "one"]}, "children": [
        {"name": "no", "controller": "Type", "showOn": ["both"]},
        {"name": "ok", "position": [100, 0], "controller": "Type", "shiftOn": {"one": [-50, 0]}}])");
    const auto type = main->GetController("Type");
    type->SetSelectedIndex(1);
    type->SetSelectedPage("one");
    EXPECT_FALSE(Root().FindDrawn("no"));
    EXPECT_EQ(Root().FindDrawn("ok")->Position(), Vec2(50, 0));

    EXPECT_THROW(type->SetSelectedIndex(2), Error);
    type->SetSelectedIndex(0);
    EXPECT_TRUE(Root().FindDrawn("no"));
    EXPECT_EQ(Root().FindDrawn("ok")->Position(), Vec2(100, 0));
}

TEST_F(Widgets, ChildOrderAlphaAndPivotDecideThePixels) {
    const auto main = Show(R"("children": [
        {"type": "graph", "name": "red", "fill": true, "shape": "rect", "color": "#ff0000"},
        {"type": "graph", "name": "blue", "fill": true, "shape": "rect", "color": "#0000ff", "alpha": 0.5}])");
    EXPECT_THAT(PixelAt(0, 0), IsAbout({128, 0, 128, 255}));
    main->SetChildIndex(main->GetChild("blue"), 0);
    EXPECT_EQ(PixelAt(199, 99), kRed);

    main->SetPivot({0.5f, 0.5f});
    main->SetScale({0.4f, 0.4f});
    main->SetRotation(90);
    for (const Vec2 point : {Vec2(100, 12), Vec2(82, 50), Vec2(100, 8), Vec2(78, 50)}) {
        const bool inside = point.y == 12 || point.x == 82;
        EXPECT_EQ(PixelAt(point.x, point.y), inside ? kRed : kBlack);
        EXPECT_EQ(Root().HitTest(point) != nullptr, inside);
    }
}

TEST_F(Widgets, ShapesHaveSmoothEdgesOutlinesAndGradients) {
    Show(R"("children": [
        {"type": "graph", "size": [100, 100], "shape": "ellipse"},
        {"type": "graph", "position": [100, 0], "size": [100, 100], "shape": "rect", "radius": 20,
         "color": "#ff0000", "bottomColor": "#0000ff", "outline": 4, "outlineColor": "#00ff00"}])");
    const auto screen = engine::Display::Capture();
    double area = 0;
    int partly = 0;
    for (int i = 0; i < 100 * 100; ++i) {
        const int cover = screen->PixelAt(i % 100, i / 100).r;
        area += cover / 255.0;
        partly += cover > 20 && cover < 235;
    }
    EXPECT_NEAR(area, 7854, 25);
    EXPECT_GT(partly, 200);

    EXPECT_EQ(screen->PixelAt(102, 2), kBlack);
    EXPECT_EQ(screen->PixelAt(103, 50), kGreen);
    EXPECT_THAT(screen->PixelAt(104, 50), IsAbout({126, 0, 129, 255}));
    EXPECT_THAT(screen->PixelAt(150, 10), IsAbout({228, 0, 27, 255}));
}

TEST_F(Widgets, AProgressBarFollowsItsValueItsSizeAndItsTween) {
    const auto progress =
        Show(R"("children": [{"type": "progress", "name": "p", "size": [110, 10], "value": 29,
        "children": [{"type": "graph", "name": "bar", "position": [5, 0], "size": [100, 10]},
                     {"type": "text", "name": "title"}]}])")
            ->RequireChild<ProgressBar>("p");
    const auto bar = progress->GetChild("bar");
    EXPECT_EQ(progress->GetChild<TextField>("title")->Text(), "29%");
    progress->SetSize({210, 10});
    EXPECT_FLOAT_EQ(bar->Size().x, 58);
    progress->SetValue(500);
    EXPECT_EQ(bar->Size().x, 200);

    progress->SetValue(0);
    progress->TweenValue(100, 1);
    RunSeconds(0.5);
    EXPECT_NEAR(bar->Size().x, 100, 1);
    progress->SetValue(10);
    RunSeconds(1);
    EXPECT_EQ(progress->Value(), 10);
}

TEST_F(Widgets, AGraphShowsASceneObjectUprightAboutItsCentreAndDestroysItAtTheEnd) {
    const auto object = engine::SceneObject::Create("Effect");
    object->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Over(Filled(10, 10, kGreen));
    object->GetTransform().localScale = Vec3(100);
    object->GetTransform().localPosition = {30, 20, 0};
    const auto wrapper = Wrapper::Create(object);
    const auto graph =
        Show(R"("children": [{"type": "graph", "name": "g", "fill": true}])")->GetChild<Graph>("g");
    EXPECT_FALSE(engine::SceneDrawing::WorldToScreen(*object));

    graph->SetNativeObject(wrapper);
    EXPECT_EQ(PixelAt(134, 26), kGreen);
    EXPECT_EQ(PixelAt(136, 26), kBlack);
    EXPECT_TRUE(engine::SceneDrawing::Covers(*object->GetComponent<engine::Renderer>(), {134, 26}));
    wrapper->visible = false;
    EXPECT_EQ(PixelAt(134, 26), kBlack);

    graph->Parent()->Dispose();
    EXPECT_FALSE(Exists(object));
    EXPECT_FALSE(Exists(graph));
    EXPECT_EQ(Root().ChildCount(), 0);
}

TEST_F(Widgets, TheTreeRefusesWhatWouldBreakIt) {
    const auto outer = std::make_shared<Component>(), inner = std::make_shared<Component>();
    outer->AddChild(inner);
    EXPECT_THROW(inner->AddChild(outer), Error);
    EXPECT_THROW(inner->AddChild(nullptr), Error);
    EXPECT_THROW(inner->AddChild(Shared(&Root())), Error);
    EXPECT_THROW(Root().AddChildAt(inner, 1), Error);
    EXPECT_THROW(Root().Dispose(), Error);
    EXPECT_THROW(inner->SetPosition({NAN, 0}), Error);
    EXPECT_EQ(inner->Parent(), outer.get());

    const auto nestWithoutEnd = [top = outer]() mutable {
        for (;;) {
            const auto above = std::make_shared<Component>();
            above->AddChild(std::exchange(top, above));
        }
    };
    EXPECT_THROW(std::function<void()>{nestWithoutEnd}(), Error);
    EXPECT_FALSE(outer->Parent()) << "its parent is gone";

    inner->Dispose();
    EXPECT_THROW(outer->AddChild(inner), Error);
}

}  // namespace
}  // namespace felt::test
