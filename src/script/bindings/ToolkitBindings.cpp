/*
 * Registers the user interface toolkit under names that start with `UI.`: widgets, components with
 * their controllers and windows, the root and stage, packages and timers. BindToolkit goes from
 * base to derived class, with Widget before Component and Component before Window and Root.
 * BindPart adds single-number properties to Widget on top of its paired ones, using the same
 * getters and setters.
 */
#include "script/binding/Class.h"
#include "ui/Root.h"
#include "ui/Stage.h"
#include "ui/Timers.h"
#include "ui/Window.h"
#include "ui/package/Package.h"

namespace felt::script {
namespace {

using namespace ui;

// One number of a pair, as a property of its own.
void BindPart(Class<Widget>& widget, const char* name, Vec2 (Widget::*get)() const, void (Widget::*set)(Vec2),
              int axis) {
    // Reads the pair, changes one number and writes the whole pair back, so the widget's own
    // setter runs as it does for a full assignment. With a position of (10, 20), setting `y` to 35
    // calls SetPosition with (10, 35). The lambda copies what it captures because it is called
    // long after BindPart has returned; `axis` must be 0 or 1.
    const auto setPart = [=](Widget& self, float value) {
        Vec2 pair = (self.*get)();
        pair[axis] = value;
        (self.*set)(pair);
    };
    widget.Property(
        name, [=](Widget& self) { return (self.*get)()[axis]; }, setPart);
}

void BindWidgetBase(ScriptState& vm) {
    Enum<Anchor>(vm, "UI.Anchor",
                 {{"Start", Anchor::Start},
                  {"Center", Anchor::Center},
                  {"End", Anchor::End},
                  {"Stretch", Anchor::Stretch}});

    // Held in a variable, unlike the other classes here, because BindPart takes it by reference to
    // add more properties after the chain has ended.
    Class<Widget> widget(vm, "UI.Widget");
    // `parent` has no setter: a script moves a widget with the child methods of UI.Component or
    // with RemoveFromParent.
    widget.Field("name", &Widget::name)
        .Field("data", &Widget::data)
        .Field("visible", &Widget::visible)
        .Field("touchable", &Widget::touchable)
        .Field("anchorX", &Widget::anchorX)
        .Field("anchorY", &Widget::anchorY)
        .Property("position", &Widget::Position, &Widget::SetPosition)
        .Property("size", &Widget::Size, &Widget::SetSize)
        .Property("pivot", &Widget::Pivot, &Widget::SetPivot)
        .Property("scale", &Widget::Scale, &Widget::SetScale)
        .Property("rotation", &Widget::Rotation, &Widget::SetRotation)
        .Property("alpha", &Widget::Alpha, &Widget::SetAlpha)
        .Property("parent", &Widget::Parent)
        .Property("onScreen", &Widget::IsOnScreen)
        .Property("onClick", &Widget::OnClick)
        .Method("MakeFullScreen", &Widget::MakeFullScreen)
        .Method("LocalToScreen", &Widget::LocalToScreen)
        .Method("RemoveFromParent", &Widget::RemoveFromParent)
        .Method("Dispose", &Widget::Dispose);
    // Axis 0 is `x` or `width` and axis 1 is `y` or `height`. Assigning `x` and then `y` calls
    // SetPosition twice, while assigning `position` does it in one call.
    BindPart(widget, "x", &Widget::Position, &Widget::SetPosition, 0);
    BindPart(widget, "y", &Widget::Position, &Widget::SetPosition, 1);
    BindPart(widget, "width", &Widget::Size, &Widget::SetSize, 0);
    BindPart(widget, "height", &Widget::Size, &Widget::SetSize, 1);

    Class<EventListeners>(vm, "UI.EventListeners")
        .Method("Add", &EventListeners::Add)
        .Method("Remove", &EventListeners::Remove)
        .Method("Clear", &EventListeners::Clear);

    // Scripts can read these fields of an event but not assign them.
    Class<EventContext>(vm, "UI.EventContext")
        .ReadOnlyField("sender", &EventContext::sender)
        .ReadOnlyField("initiator", &EventContext::initiator)
        .ReadOnlyField("position", &EventContext::position);
}

void BindComponent(ScriptState& vm) {
    // This is ui::Component, not the engine::Component that BindSceneObject registers as
    // `Component`; the prefix keeps the two script names apart. GetChild is a template, so it is
    // bound for one type, Widget, and scripts receive the child as that.
    Class<Component, Widget>(vm, "UI.Component")
        .Constructors<Component()>()
        .Field("opaque", &Component::opaque)
        .Property("childCount", &Component::ChildCount)
        .Method("GetChildren", &Component::Children)
        .Method("AddChild", &Component::AddChild)
        .Method("AddChildAt", &Component::AddChildAt)
        .Method("RemoveChild", &Component::RemoveChild)
        .Method("GetChild", &Component::GetChild<Widget>)
        .Method("GetChildAt", &Component::GetChildAt)
        .Method("GetChildIndex", &Component::GetChildIndex)
        .Method("SetChildIndex", &Component::SetChildIndex)
        .Method("GetController", &Component::GetController);

    // The selection can be set by index or by page, as both properties have setters; the name and
    // the page count are read-only.
    Class<Controller>(vm, "UI.Controller")
        .Property("name", &Controller::Name)
        .Property("pageCount", &Controller::PageCount)
        .Property("selectedIndex", &Controller::SelectedIndex, &Controller::SetSelectedIndex)
        .Property("selectedPage", &Controller::SelectedPage, &Controller::SetSelectedPage);

    // `isShowing` and `isTop` have no setters, so scripts change them by calling methods such as
    // Show, Hide and BringToFront.
    Class<Window, Component>(vm, "UI.Window")
        .Property("contentPane", &Window::ContentPane, &Window::SetContentPane)
        .Property("isShowing", &Window::IsShowing)
        .Property("isTop", &Window::IsTop)
        .Method("Show", &Window::Show)
        .Method("Hide", &Window::Hide)
        .Method("HideImmediately", &Window::HideImmediately)
        .Method("BringToFront", &Window::BringToFront);
}

void BindRootAndStage(ScriptState& vm) {
    Class<Root, Component>(vm, "UI.Root")
        .StaticProperty("Instance", &Root::Instance)
        .Property("contentScale", &Root::ContentScale)
        .Property("modalWaiting", &Root::IsModalWaiting)
        .Method("SetContentScaleFactor", &Root::SetContentScaleFactor)
        .Method("HitTest", &Root::HitTest)
        .Method("ShowModalWait", &Root::ShowModalWait)
        .Method("CloseModalWait", &Root::CloseModalWait);

    // Variable takes the address of the C++ variable, so an assignment from a script changes it
    // directly and no setter runs. `modalWaiting` here is separate from the read-only property of
    // the same name on UI.Root.
    Table(vm, "UI.Stage")
        .Variable("soundVolume", &Stage::soundVolume)
        .Variable("buttonSoundVolumeScale", &Stage::buttonSoundVolumeScale)
        .Variable("modalWaiting", &Stage::modalWaiting);
}

void BindPackages(ScriptState& vm) {
    // Scripts call these functions on the class itself, without a package object; `name` is the
    // one member read from a package.
    Class<Package>(vm, "UI.Package")
        .Function("Add", &Package::Add)
        .Function("Find", &Package::Find)
        .Function("Remove", &Package::Remove)
        .Function("RemoveAll", &Package::RemoveAll)
        .Function("CreateObject", &Package::CreateObject)
        .Function("CreateObjectFromUrl", &Package::CreateObjectFromUrl)
        .Function("GetTextureFromUrl", &Package::GetTextureFromUrl)
        .Property("name", &Package::Name);
}

}  // namespace

void BindToolkit(ScriptState& vm) {
    BindWidgetBase(vm);
    BindComponent(vm);
    BindRootAndStage(vm);
    BindPackages(vm);

    Table(vm, "UI.Timers")
        .Function("Add", &Timers::Add)
        .Function("AddUpdate", &Timers::AddUpdate)
        .Function("Remove", &Timers::Remove)
        .Function("Has", &Timers::Has);
}

}  // namespace felt::script
