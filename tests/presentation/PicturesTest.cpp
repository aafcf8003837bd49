/*
 * Loads pictures from a test server, the disk and the app's own files, and follows them through
 * the texture memory and the cache in the data folder. Show starts a loader whose callback adds
 * "shown" or "failed" to `answers`, and the tests run frames until enough answers are there. The
 * second fixture adds a gallery and upload replies, to cover picking, sending and saving pictures.
 * Both note their results in the same list, so a test that waits repeatedly for one answer empties
 * it each time.
 */
#include <filesystem>

#include "base/Files.h"
#include "engine/graphics/Display.h"
#include "engine/system/Gallery.h"
#include "presentation/ImageUtil.h"
#include "presentation/UIMgr.h"
#include "presentation/images/UiLoaderExtension.h"
#include "support/WebTest.h"
#include "ui/Root.h"

namespace felt::test {
namespace {

using namespace engine;
using Loader = UiLoaderExtension;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

std::string Png(Pixel color, int width = 4, int height = 4) {
    return Texture(width, height, std::vector(width * height, color)).EncodePng();
}

// The server has "red.png" and "blue.png".
class Pictures : public WebTest {
protected:
    Pictures() {
        Add<UIMgr>();
        // Without this, ui::Loader::Create() would not return the extended loader that Show casts
        // to.
        Loader::Register();
        folder.Write("storage/red.png", Png(kRed));
        folder.Write("storage/blue.png", Png(kBlue));
    }

    std::string Url(const std::string& name) const { return server.StorageUrl() + "/" + name; }

    std::shared_ptr<Loader> Show(const std::string& url) {
        const auto loader = std::dynamic_pointer_cast<Loader>(ui::Loader::Create());
        // Set before the URL, because a picture that is already in memory is answered within
        // SetUrl.
        loader->lcb = [this](bool failed) { answers.push_back(failed ? "failed" : "shown"); };
        loader->SetUrl(url);
        return loader;
    }

    void AwaitAnswers(size_t count) {
        // A failed assertion leaves just this helper, so the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return answers.size() >= count; }));
    }

    ComUtil::ReplyCallback Note() {
        return [this](const std::string& reply) { answers.push_back(reply); };
    }

    Trace answers;
};

using ImageLoaderThreads = Pictures;

TEST_F(ImageLoaderThreads, LoadersOfOneUrlShareOneTextureWhateverTheQuery) {
    const auto first = Show(Url("red.png?size=1"));
    const auto second = Show(Url("red.png?size=2"));
    // A disposed loader gives no answer, so two are awaited for three loaders.
    Show(Url("red.png"))->Dispose();
    AwaitAnswers(2);
    EXPECT_EQ(first->texture->PixelAt(0, 0), kRed);
    EXPECT_EQ(first->texture, second->texture);
    EXPECT_EQ(AwaitRequest("red.png", 3).target, "/storage/red.png");

    // The texture is there without running a frame: it comes from memory.
    EXPECT_NE(Show(Url("red.png"))->texture, nullptr);
    EXPECT_THAT(answers, ElementsAre("shown", "shown", "shown"));
    // Caching was never asked for, so nothing is written to disk.
    EXPECT_FALSE(Files::IsFile(folder / "data/red.png"));
}

TEST_F(ImageLoaderThreads, ACachedPictureIsShownWhenTheServerIsGone) {
    Display::SetSize(320, 200);
    const std::string picture = Files::Read(SourcePath("content/bundles/loading/Loading_Main_logo.png"));
    // Optional, so that the server can be shut down in the middle of the test. Its route refers to
    // `picture`, which is declared earlier and so outlives it.
    std::optional<server::WebServer> host(std::in_place);
    host->Route("/", [&](const auto&) { return server::Response{.body = picture}; });
    const std::string url = host->Url() + "/faces/7.png";
    const auto screenshot = [&](const std::string& name) {
        // Marks the URL as global and to be cached before the loader asks for it.
        Loader::SetUrlGlobal(true, url, true);
        const auto loader = Show(url);
        loader->SetSize(Display::Size());
        ui::Root::Instance()->AddChild(loader);
        AwaitAnswers(1);
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre("shown"));
        const std::string png = Display::Capture()->EncodePng();
        Files::Replace(ScreenshotPath(name), png);
        // Drops global textures as well, so the next call cannot be served from memory and has to
        // read the cached file.
        Loader::JumpSceneCloseTexture(true);
        return png;
    };

    const std::string fromServer = screenshot("picture-from-server.png");
    // The cache holds the server's bytes unchanged. EXPECT_TRUE keeps a mismatch from printing
    // whole pictures.
    EXPECT_TRUE(Files::Read(folder / "data/7.png") == picture);
    // The logo has left the screen, so the equal picture below really was loaded again.
    EXPECT_TRUE(Display::Capture()->EncodePng() != fromServer);
    host.reset();
    EXPECT_TRUE(screenshot("picture-from-cache.png") == fromServer);

    Loader::SetUrlGlobal(true, url, true);
    // The query is ignored when the cached file is looked up.
    Loader::RemoveLoadData(url + "?any");
    EXPECT_FALSE(Files::IsFile(folder / "data/7.png"));
}

TEST_F(ImageLoaderThreads, AFailureIsToldAndTheNextRequestTriesAgain) {
    // A cached file that is no picture fails at once. That is the first of the three answers
    // awaited below, and the next request for the same URL gets the real picture.
    folder.Write("data/red.png", "spoilt");
    Loader::SetUrlGlobal(true, Url("red.png"), true);
    EXPECT_TRUE(Show(Url("red.png"))->HasFailed());

    web.Misbehave("blue.png", server::Deliver(server::Response::Delivery::Silent));
    const auto missing = Show(Url("missing.png"));
    const auto again = Show(Url("red.png"));
    AwaitAnswers(3);
    EXPECT_TRUE(missing->HasFailed());
    EXPECT_EQ(Logged("--->>>LoadTexture|error:"), 1);
    EXPECT_EQ(again->texture->PixelAt(0, 0), kRed);

    const auto silent = Show(Url("blue.png"));
    // The server never replies, so the failure has to come from a time limit shorter than 22
    // seconds.
    RunSeconds(22);
    EXPECT_TRUE(silent->HasFailed());
    EXPECT_EQ(answers.back(), "failed");
}

TEST_F(ImageLoaderThreads, ALateAnswerNeverReplacesThePictureOfANewerUrl) {
    const auto changed = Show(Url("red.png"));
    const auto emptied = Show(Url("red.png"));
    // Both loaders get a new URL while their first request is still under way. Four URLs lead to
    // just two answers: blue for one loader and a failure for the emptied one.
    changed->SetUrl("file://" + folder / "storage/blue.png");
    emptied->SetUrl("");
    AwaitAnswers(2);
    EXPECT_EQ(changed->texture->PixelAt(0, 0), kBlue);
    EXPECT_EQ(emptied->texture, nullptr);
    EXPECT_THAT(answers, ElementsAre("shown", "failed"));
}

TEST_F(ImageLoaderThreads, AChangeOfSceneKeepsOnlyGlobalPictures) {
    folder.Write("app/builtin/icon.png", Png(kRed));
    const auto builtIn = Show("icon");
    const auto local = Show(Url("red.png"));
    const auto global = Show(Url("blue.png"));
    // Both flags are set after the URL and still count, because the reply is handled in a later
    // frame.
    global->SetIsGlobl(true);
    global->SetIsCache(true);
    AwaitAnswers(2);
    EXPECT_TRUE(global->IsCache());
    EXPECT_TRUE(Files::IsFile(folder / "data/blue.png"));

    // An ordinary change of scene destroys the local texture and keeps the global one; with `true`
    // the global one goes too. The built-in picture survives both.
    Loader::JumpSceneCloseTexture();
    EXPECT_FALSE(Exists(local->texture));
    EXPECT_EQ(Show(Url("blue.png"))->texture, global->texture);
    Loader::JumpSceneCloseTexture(true);
    EXPECT_FALSE(Exists(global->texture));
    EXPECT_TRUE(Exists(builtIn->texture));
}

TEST_F(ImageLoaderThreads, NeitherTheClientsOwnFilesNorLocalPicturesAreWrittenOrDeleted) {
    // The server's picture has the name of one of the client's own files. It may be shown, but
    // neither caching nor removal may touch the file in the data folder.
    const std::string bundle = folder.Write("data/lua.bytes", "scripts");
    const std::string local = folder.Write("storage/lua.bytes", Png(kRed));
    for (const std::string& url : {Url("lua.bytes"), "file://" + local}) {
        Loader::SetUrlGlobal(true, url, true);
        const auto loader = Show(url);
        AwaitAnswers(1);
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre("shown"));
        // The texture is destroyed in both rounds, while the files behind it stay.
        Loader::RemoveLoadData(url, true);
        EXPECT_FALSE(Exists(loader->texture));
    }
    EXPECT_EQ(Files::Read(bundle), "scripts");
    EXPECT_TRUE(Files::IsFile(local));
}

// The gallery is the folder "app/builtin/photos", and the web API answers uploads with `reply`.
class ImageUtilThreads : public Pictures {
protected:
    ImageUtilThreads() {
        // Changes one entry of the current settings and keeps the others.
        Value settings = Settings();
        settings.Set("Gallery", Value::Map{{"folder", "photos"}});
        Configure(Json::Write(settings));
    }

    void AnswerUploadsWith(std::string reply) {
        // The reply is copied into the handler, which runs after this method has returned.
        server.OnAction("uploadUserImg", [reply](const auto&) { return server::Response{.body = reply}; });
    }

    const std::string uploadUrl = server.ApiUrl() + "upload";
};

TEST_F(ImageUtilThreads, EachPickReplacesTheButtonsPicture) {
    const auto button = std::make_shared<ui::Component>();
    button->name = "avatar";
    const auto icon = Show("");
    icon->name = "icon";
    button->AddChild(icon);
    const auto pick = [&] {
        // The result is false even when a pick succeeds, so success is judged by the icon and the
        // button's data.
        EXPECT_FALSE(ComUtil::SelectLoaderGalleryImage(button));
        RunFrames();
    };

    // The gallery is still empty: the pick ends without touching the button.
    pick();
    EXPECT_TRUE(button->data.IsNone());
    folder.Write("app/builtin/photos/a.png", Png(kRed));
    // The width of 2048 is above the limit of 1024, so the cached copy must be scaled down. Later
    // picks take the next file by name, here b.png after a.png.
    const std::string second = folder.Write("app/builtin/photos/b.png", Png(kBlue, 2048, 4));
    pick();
    EXPECT_EQ(icon->texture->PixelAt(0, 0), kRed);
    pick();
    EXPECT_EQ(icon->texture->PixelAt(0, 0), kBlue);
    EXPECT_EQ(Texture::Decode(Files::Read(folder / "data/avatar.png"))->Width(), 1024);
    EXPECT_EQ(button->data, Value(second));

    ComUtil::SelectLoaderGalleryImage(button);
    // The button is gone before the picked picture arrives, and this must not cause an error.
    button->Dispose();
    RunFrames();
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ImageUtilThreads, APickedPictureIsUploadedAndCachedUnderTheRepliedName) {
    folder.Write("app/builtin/photos/a.png", Png(kRed));
    folder.Write("app/builtin/photos/b.png", "no picture");
    const std::string reply = R"({"flag": 1, "msg": "face7.png"})";
    AnswerUploadsWith(reply);

    ComUtil::GetGalleryImage(uploadUrl, 7, 2, -3, Note());
    AwaitAnswers(1);
    const server::Request upload = AwaitRequest("upload");
    // Joined, the four fields read "Client", 7, 2 and -3, so one comparison covers them and a
    // negative index.
    EXPECT_EQ(upload.Param("m") + upload.Param("uid") + upload.Param("imgtype") + upload.Param("imgindex"),
              "Client72-3");
    EXPECT_EQ(upload.form.at(5).fileName, "image.png");
    EXPECT_EQ(upload.Param("image"), Png(kRed));
    // The file name comes from "msg" in the reply, not from the picked file or the upload.
    EXPECT_EQ(Files::Read(folder / "data/face7.png"), Png(kRed));

    ComUtil::GetGalleryImage(uploadUrl, 7, 2, 3, Note());
    RunFrames();
    // The second pick is no picture: the callback gets the empty text and the upload is skipped.
    EXPECT_THAT(answers, ElementsAre(reply, ""));
    EXPECT_EQ(Logged("Couldn't load texture from "), 1);
}

TEST_F(ImageUtilThreads, AReplyWithoutAFitNameIsPassedOnAndNothingIsWritten) {
    // No text, no JSON, an empty name, a path that climbs out and a reserved name: the caller gets
    // each reply unchanged.
    for (const std::string reply :
         {"", "<html>", R"({"msg": ""})", R"({"msg": "../a.png"})", R"({"msg": "ver.txt"})"}) {
        AnswerUploadsWith(reply);
        ComUtil::PostImage(Texture::Decode(Png(kRed)), uploadUrl, 7, 1, 1, Note());
        AwaitAnswers(1);
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(reply));
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder / "data"));
    // "../a.png" would have landed here, beside the data folder.
    EXPECT_FALSE(Files::IsFile(folder / "a.png"));
}

TEST_F(ImageUtilThreads, WithoutPermissionTheSettingsOpenOrTheUploadFails) {
    struct LockedGallery : Gallery {
        Permission CheckPermission() override { return Permission::Denied; }
        // The settings can be opened once, so the first call takes that way and the second has to
        // give up.
        bool CanOpenSettings() override { return opened == 0; }
        void OpenSettings() override { ++opened; }
        void PickImage(PickCallback) override { FAIL(); }
        int opened = 0;
    };
    const auto gallery = std::make_shared<LockedGallery>();
    Gallery::SetCurrent(gallery);

    ComUtil::GetGalleryImage(uploadUrl, 7, 1, 1, Note());
    EXPECT_EQ(gallery->opened, 1);
    // Opening the settings gives the caller no answer; the empty text comes when they cannot be
    // opened.
    EXPECT_THAT(answers, IsEmpty());
    ComUtil::GetGalleryImage(uploadUrl, 7, 1, 1, Note());
    EXPECT_THAT(answers, ElementsAre(""));
    EXPECT_EQ(Logged("被拒绝访问！！！"), 2);
}

TEST_F(ImageUtilThreads, TheScreenIsSavedAndLocalFilesLoadBack) {
    Display::SetSize(1100, 20);
    const auto loader = Show("file://" + folder / "storage/blue.png");
    loader->SetSize({20, 20});
    ui::Root::Instance()->AddChild(loader);
    // Stops two frames short of half a second. The capture is finished two frames later, and its
    // file name carries that time, 0.5.
    RunSeconds(0.5 - 2 * kFrameTime);
    ComUtil::ScreenCapture(Note());
    RunFrames(2);
    ASSERT_EQ(answers.back(), folder / "data/Screenshot/Screenshot_0.5.png");
    // The PNG signature takes 8 bytes, the chunk's length and type 8 more, and width and height
    // another 8, so the bit depth is at offset 24. Colour type 2 means that no alpha is stored.
    constexpr size_t kBitDepth = 24;  // then the colour type, 2 for red, green and blue
    EXPECT_EQ(Files::Read(answers.back()).substr(kBitDepth, 2), std::string("\x08\x02", 2));

    std::vector<std::shared_ptr<Texture>> loaded;
    for (const std::string& path :
         {answers.back(), folder / "missing.png", folder.Write("notes.png", "text")}) {
        ComUtil::LoadLocalImage(path, [&](const auto& texture) { loaded.push_back(texture); });
    }
    RunFrames();
    // Each path gets one callback, in the order of the calls; a missing file and one that is no
    // picture both give null.
    ASSERT_THAT(loaded, ElementsAre(testing::NotNull(), nullptr, nullptr));
    EXPECT_EQ(loaded[0]->Width(), 1100);
    EXPECT_EQ(loaded[0]->PixelAt(10, 10), kBlue);
    EXPECT_EQ(Logged("LoadImage>>>www.error:"), 2);

    ComUtil::SaveLocalImage(loaded[0], folder / "new/copy.png");
    // Saving creates the folder "new" and scales the width of 1100 down to 1024, although loading
    // kept the full size.
    EXPECT_EQ(Texture::Decode(Files::Read(folder / "new/copy.png"))->Width(), 1024);
}

}  // namespace
}  // namespace felt::test
