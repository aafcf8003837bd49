/*
 * Sends pointer and key input to two squares and checks which handlers run and in what order.
 * Every handler of a listener adds "name.event" to a shared trace, and Send returns and empties
 * that trace, so each expectation sees the events of one input alone. Later tests replace single
 * handlers, cover the squares with UI, or let a handler throw, clear its listener or destroy its
 * object.
 */
#include "presentation/input/EventTriggerListener.h"

#include "base/Error.h"
#include "engine/events/SceneEvents.h"
#include "engine/graphics/Display.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "support/EngineTest.h"
#include "ui/Root.h"
#include "ui/widgets/Graph.h"

namespace felt::test {
namespace {

using namespace engine;
using Kind = Input::PointerEvent::Kind;
using Listener = EventTriggerListener;

// Two squares of 100 pixels, side by side in the middle of the screen.
class Triggers : public EngineTest {
protected:
    // Half the screen's height as the camera's size makes one world unit one pixel, so positions
    // and pointer offsets can be compared directly.
    Triggers() { Camera::Main()->SetOrthographicSize(Display::Size().y / 2); }

    // The square is a child, so its events have to find their way up.
    std::shared_ptr<Listener> AddSquare(const std::string& name, float x) {
        const auto object = SceneObject::Create(name);
        SceneObject::Create("Shape", &object->GetTransform())->AddComponent<Graphic>();
        object->GetTransform().localPosition.x = x;

        const auto listener = object->AddComponent<Listener>();
        // The table is a temporary that ends with the loop, so each handler copies its label. The
        // handlers also hold `this` and write to `trace`, which is therefore declared before the
        // squares.
        for (const auto& [field, label] : std::vector<std::pair<Listener::Handler Listener::*, std::string>>{
                 {&Listener::onEnter, "enter"},
                 {&Listener::onExit, "exit"},
                 {&Listener::onDown, "down"},
                 {&Listener::onUp, "up"},
                 {&Listener::onClick, "click"},
                 {&Listener::onScroll, "scroll"},
                 {&Listener::onInitializePotentialDrag, "ready"},
                 {&Listener::onBeginDrag, "begin"},
                 {&Listener::onDrag, "drag"},
                 {&Listener::onDrop, "drop"},
                 {&Listener::onEndDrag, "end"},
                 {&Listener::onSelect, "select"},
                 {&Listener::onDeselect, "deselect"},
                 {&Listener::onMove, "move"},
                 {&Listener::onSubmit, "submit"},
                 {&Listener::onCancel, "cancel"},
                 {&Listener::onUpdateSelect, "update"}}) {
            (*listener).*field = [this, label = label](const auto& target, const auto&) {
                trace += target->name + "." + label + " ";
            };
        }
        return listener;
    }

    // What the pointer causes at `x` pixels to the right of the screen's centre.
    std::string Send(Kind kind, float x) {
        Input::Send({kind, Display::Size() / 2.f + Vec2(x, 7)});
        return std::exchange(trace, "");
    }

    std::string trace;
    std::shared_ptr<Listener> a = AddSquare("a", 0);
    std::shared_ptr<Listener> b = AddSquare("b", 200);
};

TEST_F(Triggers, APressThatStaysIsAClick) {
    EXPECT_EQ(Send(Kind::Move, 0), "a.enter ");
    EXPECT_EQ(Send(Kind::Down, 0), "a.select a.down a.ready ");
    // Five pixels are too few to begin a drag, so the release still counts as a click.
    EXPECT_EQ(Send(Kind::Move, 5), "");
    EXPECT_EQ(Send(Kind::Up, 5), "a.up a.click ");
    // A scroll also moves the pointer, hence the exit and enter before it.
    EXPECT_EQ(Send(Kind::Scroll, 200), "a.exit b.enter b.scroll ");
    // 100 lies between the squares, which end at 50 and start at 150. Pressing on nothing takes
    // the selection away, and the release over `a` is no click because the press began elsewhere.
    EXPECT_EQ(Send(Kind::Down, 100), "b.exit a.deselect ");
    EXPECT_EQ(Send(Kind::Up, 0), "a.enter ");
}

TEST_F(Triggers, ADraggedObjectDropsOnWhatLiesBeneathIt) {
    // Nearer to the camera, `a` stays on top of `b` when they overlap.
    a->GetTransform().localPosition.z = -1;
    a->onDrag = [](const auto& target, const auto& data) {
        target->GetTransform().localPosition.x += std::static_pointer_cast<PointerEventData>(data)->delta.x;
    };
    Send(Kind::Down, 0);
    Send(Kind::Move, 5);
    EXPECT_EQ(Send(Kind::Move, 20), "a.begin ");
    for (float x = 40; x <= 200; x += 40) Send(Kind::Move, x);
    // The moves add up to the whole 200, so the pixels covered before the drag began are not lost.
    EXPECT_EQ(a->GetTransform().localPosition.x, 200);
    // The drop skips the dragged object, although it lies directly under the pointer.
    EXPECT_EQ(Send(Kind::Up, 200), "a.up b.drop a.end ");
}

TEST_F(Triggers, TheUiCoversWhatLiesBehindItButNotWhatItWraps) {
    ui::Root& root = *ui::Root::Instance();
    const auto panel = std::make_shared<ui::Component>();
    panel->opaque = true;
    panel->MakeFullScreen();
    root.AddChild(panel);
    const auto graph = std::make_shared<ui::Graph>();
    graph->SetPosition(Display::Size() / 2.f);
    // The wrapped square keeps its own offset of 200 from the graph, which stands at the screen's
    // centre.
    graph->SetNativeObject(ui::Wrapper::Create(Shared(&b->Owner())));
    root.AddChild(graph);

    EXPECT_EQ(Send(Kind::Move, 0), "");
    EXPECT_EQ(Send(Kind::Move, 200), "b.enter ");
    // Index 0 puts the graph behind the panel, which then covers `b` as well.
    root.SetChildIndex(graph, 0);
    EXPECT_EQ(Send(Kind::Move, 200), "b.exit ");
    panel->touchable = false;
    EXPECT_EQ(Send(Kind::Move, 0), "a.enter ");
    graph->touchable = false;
    // `b` stays silent here: an untouchable graph does not pass events to what it wraps.
    EXPECT_EQ(Send(Kind::Move, 200), "a.exit ");
}

TEST_F(Triggers, TheSelectedObjectGetsTheKeys) {
    SceneEvents::SetSelected(Shared(&b->Owner()));
    for (const auto key : {Input::Key::Left, Input::Key::Return, Input::Key::Escape}) Input::Press(key);
    RunFrames(2);
    // Each frame begins with an update of the selected object; the three keys belong to the first
    // frame only.
    EXPECT_EQ(trace, "b.select b.update b.move b.submit b.cancel b.update ");
}

TEST_F(Triggers, AHandlerMayFailClearTheOthersOrDestroyItsObject) {
    a->onEnter = [](const auto&, const auto&) { throw Error("no entry"); };
    // This clears the handler that is running too. The "ready" that normally follows a press is
    // missing from the trace, as is everything on release.
    a->onDown = [&](const auto&, const auto&) { a->ClearEventTrigger(); };
    EXPECT_EQ(Send(Kind::Down, 0), "a.select ");
    EXPECT_EQ(Send(Kind::Up, 0), "");
    EXPECT_THAT(Errors(), ElementsAre("no entry"));

    b->onDown = [](const auto& target, const auto&) { target->Destroy(); };
    // The rest of the press must cope with its target being destroyed halfway.
    EXPECT_EQ(Send(Kind::Down, 200), "b.enter b.select ");
    RunFrames(2);
    EXPECT_EQ(Send(Kind::Move, 240) + Send(Kind::Up, 240), "");
    EXPECT_EQ(SceneEvents::Selected(), nullptr);
}

}  // namespace
}  // namespace felt::test
