// The sample in content/: played by the real program, and inside the test's process, which can drag the
// pointer and tell the errors from the other lines of the log.

#include "app/Initialization.h"
#include "app/InputPlayer.h"
#include "app/Wiring.h"
#include "engine/graphics/Display.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "net/session/Net.h"
#include "presentation/sound/BGMMgr.h"
#include "presentation/sound/SoundMgr.h"
#include "support/EngineTest.h"
#include "support/LocalRelease.h"
#include "ui/Root.h"

namespace felt::test {
namespace {

using namespace engine;

constexpr const char* kDealt = "Drag a corner to peek";
constexpr const char* kNoServer = "The game server does not answer";

TEST(SampleProgram, PlaysItsTourFromAFirstInstallToQuit) {
    LocalRelease release;
    release.Install();
    // The prefix is put before the name in each screenshot line of the tour, so the pictures go
    // where the tests keep theirs.
    const std::string output = release.Run(
        Text::ReplaceAll(release.Read("tour.txt"), "screenshot ", "screenshot " + ScreenshotPath("sample-")));
    EXPECT_THAT(output, HasSubstr("The lobby has its picture"));
    EXPECT_THAT(output, testing::ContainsRegex("You hold the [a-z]+ of [a-z]+ and the [a-z]+ of [a-z]+\\."));
    EXPECT_THAT(output, Not(HasSubstr("stack traceback")));
}

class Sample : public EngineTest {
protected:
    // The app has to be installed before Configure points the engine at it, and the floors are
    // wired before the first scene is created.
    void Launch() {
        release.SkipLogo();
        release.Install();
        Application::Configure({folder / "app", folder / "data", true});
        WireFloors();
        Initialization::CreateFirstScene();
    }

    // Plays input lines, and waits until the log has `text` once more.
    void Play(const std::string& lines, const std::string& text) {
        // Counted before the lines are played, so that an earlier match does not end the wait: if
        // the log already has the text once, the wait lasts until it has it twice. A wait that
        // fails throws, which ends the test there instead of letting later steps fail for the same
        // reason.
        const int before = Logged(text);
        const InputPlayer player(folder.Write("input.txt", lines));
        if (!RunUntil([&] { return Logged(text) > before; })) {
            throw Error("no \"{}\" after \"{}\"; errors: {}", text, lines, testing::PrintToString(Errors()));
        }
    }

    static bool IsDrawn(std::string_view name) { return ui::Root::Instance()->FindDrawn(name) != nullptr; }

    static void PressEscape() {
        Input::Press(Input::Key::Escape);
        RunFrames(5);
    }

    // Built in the fixture's own folder, so that what it installs is what Launch finds under app
    // and data.
    LocalRelease release{LocalRelease::Content::Whole, folder.Path()};
};

TEST_F(Sample, ACardBendsUnderADragAndEveryWayLeadsBackWithoutAnError) {
    Launch();
    Play("click BtnSound\nclick BtnPlay", kDealt);
    EXPECT_FALSE(SoundMgr::Instance()->IsOn());
    EXPECT_TRUE(BGMMgr::Instance()->IsOn());

    const auto card = ui::Root::Instance()->FindDrawn("FirstCard");
    const Vec2 corner = card->LocalToScreen({20, 280});
    // Cloth is told from card by colour: a pixel with red 30 and green 90 counts as cloth, one
    // with red 200 and green 210 does not. The half second before the capture gives the card time
    // to bend or fall back.
    const auto showsTheCloth = [&] {
        RunSeconds(0.5);
        const auto pixel = Display::Capture()->PixelAt(corner.x, corner.y);
        return pixel.g > 2 * pixel.r;
    };
    using Kind = Input::PointerEvent::Kind;
    Input::Send({Kind::Down, corner});
    EXPECT_FALSE(showsTheCloth());
    Input::Send({Kind::Move, card->LocalToScreen({160, 80})});
    EXPECT_TRUE(showsTheCloth());
    Input::Send({Kind::Up, card->LocalToScreen({160, 80})});
    EXPECT_FALSE(showsTheCloth());

    // The first Escape brings up the button for quitting, and the second takes it away again
    // without quitting.
    PressEscape();
    EXPECT_TRUE(IsDrawn("BtnQuit"));
    PressEscape();
    EXPECT_FALSE(IsDrawn("BtnQuit") || Application::IsQuitting());

    Play("click BtnDeal\nclick BtnLobby", "The lobby has its picture");
    RunFrames(5);
    Play("click BtnPlay", kDealt);
    EXPECT_FALSE(IsDrawn("BtnPlay"));
    // A first start looks for the resource configuration before it has unpacked it.
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("不存在资源配置表")));
}

TEST_F(Sample, SaysWhichServerIsMissingAndDealsOnceItIsBack) {
    release.web.Misbehave("/", server::Status(503), -1);
    Launch();
    Play("", "The lobby has no picture");
    EXPECT_TRUE(IsDrawn("PictureNote"));

    // The temporary server lives only until the end of this statement, so the port it was given
    // has no listener when the click comes.
    Net::Instance()->port = server::WebServer().Port();  // free again
    Play("click BtnPlay", kNoServer);
    Net::Instance()->port = release.server.SessionPort();
    Play("click BtnDeal", kDealt);

    // The port is right this time and only the connection is gone. The first deal after that
    // reports the missing server, and the next one gets its cards.
    Net::Instance()->Close();
    Play("click BtnDeal", kNoServer);
    Play("click BtnDeal", kDealt);
    EXPECT_EQ(Logged("stack traceback"), 0);
}

}  // namespace
}  // namespace felt::test
