/*
 * Draws one window with many widgets, first into captures of two sizes and then in a real window
 * on a virtual X display. The second fixture builds on the first: it waits for Xvfb to report its
 * display number, passes that on in the environment, and only then opens the window. From there
 * the display's frame buffer is compared with a capture, and xdotool supplies the input from
 * outside. Since other processes take part, results are awaited over several frames with RunUntil.
 */
#include <dlfcn.h>
#include <link.h>

#include <csignal>
#include <cstdlib>

#include "base/Files.h"
#include "base/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextLayout.h"
#include "support/Process.h"
#include "support/UiTest.h"
#include "ui/Window.h"
#include "ui/widgets/Graph.h"

namespace felt::test {
namespace {

using namespace engine;

// A window with every widget, in every kind of writing.
class Showcase : public UiTest {
protected:
    void SetUp() override {
        std::vector<Pixel> checks;
        for (int i = 0; i < 64 * 64; ++i) {
            // Squares of 16 by 16. i / 16 goes up by one every 16 pixels and i / 1024 every 16
            // rows, so pixel 0 is red, pixel 16 white, and pixel 1024, below the first, white
            // again since 64 + 1 is odd.
            checks.push_back((i / 16 + i / 1024) % 2 ? kWhite : Pixel{200, 40, 50, 255});
        }
        const auto texture = std::make_shared<Texture>(64, 64, checks);
        folder.Write("app/builtin/checks.png", texture->EncodePng());
        folder.Write("app/builtin/Showcase_ui.json", Files::Read(SourcePath("tests/ui/Showcase_ui.json")));
        ui::Package::Add("Showcase");

        Root().SetContentScaleFactor(1280, 720);
        const auto window = std::make_shared<ui::Window>();
        window->SetContentPane(
            std::dynamic_pointer_cast<ui::Component>(ui::Package::CreateObject("Showcase", "Main")));
        window->MakeFullScreen();
        window->Show();

        const auto effect = SceneObject::Create("Effect");
        effect->AddComponent<SpriteRenderer>()->sprite = Sprite::Over(texture);
        effect->GetTransform().localScale = Vec3(100);
        // Needs the window to be shown already, as the search starts at the root. The cast to a
        // reference throws if the widget is not a graph.
        dynamic_cast<ui::Graph&>(*Root().FindDrawn("Effect")).SetNativeObject(ui::Wrapper::Create(effect));
    }

    static Vec2 CentreOf(const std::string& name) {
        const auto widget = Root().FindDrawn(name);
        return widget->LocalToScreen(widget->Size() / 2.f);
    }
};

TEST_F(Showcase, FillsAScreenOfEitherShape) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(2400, 1080)}) {
        Display::SetSize(width, height);
        // The pointer stays down, so that the picture shows a pressed button. Its centre is worked
        // out anew for each size, because the layout moves it.
        Input::Send({Input::PointerEvent::Kind::Down, CentreOf("Pressed")});
        const auto screen = Display::Capture();
        Files::Replace(ScreenshotPath(fmt::format("showcase-{}x{}.png", width, height)), screen->EncodePng());
        // Opposite corners, to show that the background reaches every edge at both shapes.
        EXPECT_THAT(screen->PixelAt(0, 0), IsAbout({0x11, 0x57, 0x3d, 255}));
        EXPECT_THAT(screen->PixelAt(width - 1, height - 1), IsAbout({0x06, 0x26, 0x1b, 255}));
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

// SDL unloads the graphics driver with the window, and what the driver's globals held would count as leaked.
void KeepLibrariesLoaded() {
    // Walks the dynamic linker's list of loaded libraries. RTLD_NOLOAD loads nothing new, and
    // RTLD_NODELETE marks a loaded one to stay until the process ends.
    for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
        dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

// The same in a real window on a display of its own, through the SDL renderer that the parameter names.
class RealWindow : public Showcase, public testing::WithParamInterface<const char*> {
protected:
    static constexpr int kWidth = 640, kHeight = 360;

    void SetUp() override {
        Showcase::SetUp();
        // Xvfb writes the number of the display it chose, and the line break shows that the number
        // is complete.
        ASSERT_TRUE(mServer.Await("\n"));
        // SDL reads these variables when it starts its video and renderer, so they have to be set
        // before OpenWindow.
        setenv("DISPLAY", (":" + Text::Split(mServer.Output(), '\n').front()).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_RENDER_DRIVER", GetParam(), 1);
        Display::SetSize(kWidth, kHeight);
        Display::OpenWindow();
    }

    void TearDown() override {
        // Has to come before the base class takes the window down, and the display server must
        // outlive both, since the window is connected to it.
        KeepLibrariesLoaded();
        Showcase::TearDown();
        mServer.Signal(SIGTERM);
        mServer.Wait();
    }

    static void Do(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        Process tool(arguments);
        ASSERT_EQ(tool.Wait(), 0) << tool.Output();
    }

    // What the display shows, from the frame buffer that it keeps in a file.
    Texture Shown() const {
        const std::string file = Files::Read(folder / "Xvfb_screen0");
        // The file begins with a header and ends with the pixels, so the start is counted back
        // from the end: 640 * 360 * 4 is 921600 bytes.
        const char* shown = file.data() + file.size() - kWidth * kHeight * 4;
        std::vector<Pixel> pixels(kWidth * kHeight);
        for (Pixel& pixel : pixels) {
            // Each pixel is stored as blue, green, red and an unused byte.
            pixel = {static_cast<uint8_t>(shown[2]), static_cast<uint8_t>(shown[1]),
                     static_cast<uint8_t>(shown[0]), 255};
            shown += 4;
        }
        return Texture(kWidth, kHeight, std::move(pixels));
    }

    // The share of the display's pixels that are not those of a capture.
    double Difference() const {
        const Texture shown = Shown();
        const auto captured = Display::Capture();
        int differing = 0;
        for (size_t i = 0; i < shown.Pixels().size(); ++i) {
            const Pixel a = shown.Pixels()[i], b = captured->Pixels()[i];
            // A pixel counts once if any of its channels is off by more than 8, which lets small
            // rounding differences of the renderer pass.
            differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 8;
        }
        return 1.0 * differing / (kWidth * kHeight);
    }

private:
    // With exec the shell becomes Xvfb, so the signal in TearDown reaches the server itself. Its
    // error output is dropped, which leaves the display number as the first line.
    Process mServer{{"sh", "-c",
                     fmt::format("exec Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 -fbdir '{}' 2>/dev/null",
                                 kWidth, kHeight, folder.Path())}};
};

// Notes what the app is told of its focus.
struct FocusProbe : Component {
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focused" : "unfocused"); }
    Trace seen;
};

TEST_P(RealWindow, ShowsWhatACaptureShowsAndTakesRealInput) {
    // Of 230400 pixels fewer than 1152 may differ. The window needs some frames to appear, hence
    // the waiting.
    ASSERT_TRUE(RunUntil([&] { return Difference() < 0.005; })) << Difference();
    Files::Replace(ScreenshotPath(fmt::format("real-window-{}.png", GetParam())), Shown().EncodePng());

    // With nothing changing on the screen, further frames must neither lay out text nor upload
    // textures again.
    const int64_t layouts = TextLayout::Count();
    const int uploads = Display::TextureUploads();
    RunFrames(3);
    EXPECT_EQ(TextLayout::Count(), layouts);
    EXPECT_EQ(Display::TextureUploads(), uploads);

    bool clicked = false;
    Root().FindDrawn("Pressed")->OnClick().Add([&](const auto&) { clicked = true; });
    const glm::ivec2 button = CentreOf("Pressed");
    Do({"mousemove", std::to_string(button.x), std::to_string(button.y), "click", "1"});
    EXPECT_TRUE(RunUntil([&] { return clicked; }));

    // Window 0 stands for whichever has the focus, so --sync first waits until that is the app's
    // window.
    Do({"search", "--name", "Felt", "windowfocus", "--sync", "key", "--window", "0", "Escape"});
    EXPECT_TRUE(RunUntil([] { return Input::WentDown(Input::Key::Escape); }));

    // Added only now, so that it does not note the focus changes from opening the window and from
    // the step above.
    const auto probe = SceneObject::Create("Probe")->AddComponent<FocusProbe>();
    Do({"search", "--name", "Felt", "windowunmap", "--sync"});
    // The loss of focus has to arrive before the window is shown again, or the two changes could
    // not be told apart.
    EXPECT_TRUE(RunUntil([&] { return !probe->seen.empty(); }));
    Do({"search", "--name", "Felt", "windowmap", "--sync", "windowfocus", "--sync"});
    EXPECT_TRUE(RunUntil([&] { return probe->seen.size() == 2; }));
    EXPECT_THAT(probe->seen, ElementsAre("unfocused", "focused"));

    Do({"search", "--name", "Felt", "windowsize", "640", "180"});
    // The content is laid out for 1280 by 720 and scaled by the smaller ratio: 180 / 720 is 0.25
    // against 640 / 1280, and 640 / 0.25 gives a width of 2560.
    EXPECT_TRUE(RunUntil([] { return Root().Size() == Vec2(2560, 720); }));
    EXPECT_THAT(Errors(), IsEmpty());
}

// The renderer's name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Renderers, RealWindow, testing::Values("opengl", "software"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace felt::test
