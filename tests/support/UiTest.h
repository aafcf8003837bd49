#pragma once

#include "engine/graphics/Display.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"
#include "ui/Root.h"
#include "ui/package/Package.h"

namespace felt::test {

// An engine test with built-in UI packages, on a screen that is quick to capture.
class UiTest : public EngineTest {
public:
    UiTest() { engine::Display::SetSize(200, 100); }

    static ui::Root& Root() { return *ui::Root::Instance(); }

    // `keys` is the description without its version and its outer braces.
    void AddPackage(const std::string& name, const std::string& keys) {
        folder.Write("app/builtin/" + name + "_ui.json", R"({"ui": 1, )" + keys + "}");
        ui::Package::Add(name);
    }

    // Puts a component of 200 by 100 with these keys on the root.
    std::shared_ptr<ui::Component> Show(const std::string& keys) {
        AddPackage("Test", R"("components": {"Main": {"size": [200, 100], )" + keys + "}}");
        const auto main = std::dynamic_pointer_cast<ui::Component>(ui::Package::CreateObject("Test", "Main"));
        Root().AddChild(main);
        return main;
    }

    static void Click(const std::string& name) {
        const auto widget = Root().FindDrawn(name);
        ASSERT_TRUE(widget) << name;
        engine::Input::Click(widget->LocalToScreen(widget->Size() / 2.f));
    }

    static engine::Pixel PixelAt(int x, int y) { return engine::Display::Capture()->PixelAt(x, y); }
};

}  // namespace felt::test
