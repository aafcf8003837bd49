/*
 * Feeds package descriptions to Package::Add, as built-in files or through a loader callback, and
 * checks the widgets made from them by their properties or by captured pixels. A fault inside a
 * description shows up when the package is added, while an item of another package is looked up
 * only when an object is created. Pictures are also fetched late, on their first use.
 */
#include "base/Bytes.h"
#include "support/UiTest.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Loader.h"

namespace felt::test {
namespace {

using namespace ui;
using testing::AllOf;
using testing::ThrowsMessage;

using Packages = UiTest;

TEST_F(Packages, ABuiltInPackageMakesCopiesOfItsItemsWithTheirOwnKeys) {
    folder.Write("app/builtin/Art/dot.png", Filled(6, 4, kRed)->EncodePng());
    // The package is added by its path, Art/Lobby, and then answers both to the file's name,
    // Lobby, and to the name in its description, Lobby_2.
    folder.Write("app/builtin/Art/Lobby_ui.json",
                 R"({"ui": 1, "name": "Lobby_2", "images": ["dot"], "components": {
        "Big": {"type": "button", "size": [80, 20], "title": "old", "children": [
            {"type": "text", "name": "title", "fill": true}]},
        "Main": {"children": [{"src": "dot"}, {"src": "Big", "name": "BtnOk", "size": [100, 30], "title": "new"}]}}})");
    const auto package = Package::Add("Art/Lobby");
    EXPECT_EQ(Package::Add("Art/Lobby"), package);
    EXPECT_EQ(Package::Find("Lobby_2"), package);

    const auto main = std::dynamic_pointer_cast<Component>(Package::CreateObject("Lobby", "Main"));
    // No size is given for this child, so it takes the picture's 6 by 4.
    EXPECT_EQ(main->RequireChild<Image>("dot")->Size(), Vec2(6, 4));
    EXPECT_EQ(main->RequireChild<Button>("BtnOk")->Title(), "new");
    // The copy's own size wins over the 80 by 20 of Big, and the title, which fills its parent,
    // follows it to 100 by 30.
    EXPECT_EQ(main->RequireChild<Button>("BtnOk")->GetChild("title")->Size(), Vec2(100, 30));
    // The child exists but is an image, and asking for the wrong type throws with its name.
    EXPECT_THAT([&] { main->RequireChild<Button>("dot"); }, ThrowsMessage<Error>(HasSubstr("dot")));
    EXPECT_FALSE(Package::CreateObject("Lobby", "Nothing"));

    Package::Remove("Lobby");
    EXPECT_FALSE(Package::CreateObjectFromUrl("ui://Lobby_2/Main"));
    // Removing the package stops new objects, but one made before still has its picture and can be
    // drawn.
    Root().AddChild(main);
    EXPECT_EQ(PixelAt(3, 2), kRed);
}

TEST_F(Packages, ALoaderIsAskedForPicturesOnlyWhenTheyAreNeeded) {
    const std::string description = R"({"ui": 1, "images": ["dot", "lost"]})";
    // The signature is the first four bytes, {"ui, read as a big-endian number. A blank in front
    // of the brace would change it.
    EXPECT_EQ(Bytes::ReadBigEndian<uint32_t>(description), Package::kSignature);
    Trace asked;
    // Notes each name that the package asks for. The answer for "lost" is null, which stands for a
    // picture that cannot be found.
    Package::Add("Shop",
                 [&](const std::string& name, const std::string&, auto) -> std::shared_ptr<engine::Asset> {
                     asked.push_back(name);
                     if (name == "Shop_ui") return std::make_shared<engine::TextAsset>(description);
                     return name == "dot" ? Filled(1, 1, kRed) : nullptr;
                 });
    // Adding asks for the description alone.
    EXPECT_THAT(asked, ElementsAre("Shop_ui"));

    EXPECT_TRUE(Package::GetTextureFromUrl("ui://Shop/dot"));
    EXPECT_TRUE(Package::CreateObject("Shop", "dot"));
    EXPECT_TRUE(Package::CreateObject("Shop", "lost"));
    // "dot" is used twice but asked for once. "lost" still gives an object, and its absence is
    // only logged.
    EXPECT_THAT(asked, ElementsAre("Shop_ui", "dot", "lost"));
    EXPECT_THAT(Errors(), ElementsAre("UI package Shop: lost.png is missing"));
}

TEST_F(Packages, AnItemOfAnotherPackageMustBeThereOnlyWhenItIsUsed) {
    AddPackage("User", R"("components": {"Main": {"children": [{"src": "ui://Common/Box"}]}})");
    // Adding User went well although Common is not there yet. Once Common is added, the very same
    // call succeeds.
    EXPECT_THAT([] { Package::CreateObject("User", "Main"); },
                ThrowsMessage<Error>(HasSubstr("ui://Common/Box")));
    AddPackage("Common", R"("components": {"Box": {"type": "graph"}})");
    EXPECT_TRUE(Package::CreateObject("User", "Main"));
}

TEST_F(Packages, AMalformedOneIsAnErrorThatNamesItAndThePlace) {
    // Each level holds the one below twice. Counting the level itself, L1 makes 3 widgets, L2
    // makes 7 and L14 already 32767, so a short description passes the limit of 20000 without
    // holding itself.
    std::string explosive = R"("L0": {})";
    for (int i = 1; i < 30; ++i) {
        explosive +=
            fmt::format(R"(, "L{0}": {{"children": [{{"src": "L{1}"}}, {{"src": "L{1}"}}]}})", i, i - 1);
    }
    // Pairs the components with a part of the expected message. The message leads to the place: a
    // child goes by its name if it has one, as in "A: b", and otherwise by its number, counted
    // from 1.
    const std::pair<std::string, const char*> cases[] = {
        {R"("A": {)", ""},
        {R"("A": 3)", "A is not an object"},
        {R"("A": {"type": "slider"})", "A: no widget is of the type slider"},
        {R"("A": {"children": [{"name": "b", "colour": "#000000"}]})", "A: b: colour: no such key"},
        {R"("A": {"children": [{}, {"type": "graph", "color": "red"}]})", "A: child 2: color: red is not"},
        {R"("A": {"children": [7]})", "A: child 1: "},
        {R"("A": {"size": [1]})", "A: size: "},
        {R"("A": {"size": [1e300, 1]})", "out of range"},
        {R"("A": {"anchorX": "top"})", "left, center, right, stretch"},
        {R"("A": {"type": "text", "children": []})", "only a component"},
        {R"("A": {"src": "B"})", "no item B"},
        {R"("A": {"children": [{"src": "A"}]})", "hold itself"},
        {R"("A": {"controllers": {"c": []}})", "no pages"},
        {R"("A": {"controllers": {"c": ["p"]}, "children": [{"controller": "c", "showOn": ["q"]}]})",
         "no page q"},
        {R"("A": {"children": [{"controller": "c"}]})", "no controller c"},
        {explosive, "more than 20000 widgets"},
    };
    for (const auto& [components, reason] : cases) {
        EXPECT_THAT([&] { AddPackage("Bad", R"("components": {)" + components + "}"); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("Bad_ui"), HasSubstr(reason))));
        // A failed Add must not leave half a package registered under the name.
        EXPECT_FALSE(Package::Find("Bad"));
        // Every case uses the name Bad_ui again, so what was loaded under it is let go before the
        // next description.
        engine::Assets::UnloadUnused();
    }
    EXPECT_THAT([] { Package::Add("Absent"); }, ThrowsMessage<Error>(HasSubstr("Absent_ui")));
}

TEST_F(Packages, LoadersShowPackagePicturesAndHandOtherUrlsToTheExtension) {
    struct Extension : Loader {
        void LoadExternal() override {
            // Only "green" is answered here; other external addresses go on to the base class,
            // which finds the built-in dot.png and fails for "nowhere".
            Url() == "green" ? OnExternalLoadSuccess(Filled(1, 1, kGreen)) : Loader::LoadExternal();
        }
    };
    // Comes before Show, so that the loader in the description is made by this factory.
    Loader::SetExtension(std::make_shared<Extension>);
    folder.Write("app/builtin/dot.png", Filled(1, 1, kRed)->EncodePng());
    AddPackage("Art", R"("images": ["dot"])");
    const auto loader = Show(R"("children": [{"type": "loader", "name": "icon", "fill": true}])")
                            ->RequireChild<Loader>("icon");

    // The address, the pixel in the middle and whether loading failed. An empty address shows
    // nothing but is no failure, whereas a package without an item is one.
    const std::tuple<const char*, engine::Pixel, bool> cases[] = {
        {"ui://Art/dot", kRed, false}, {"green", kGreen, false},   {"nowhere", kBlack, true},
        {"dot", kRed, false},          {"ui://Art", kBlack, true}, {"", kBlack, false}};
    for (const auto& [url, shown, failed] : cases) {
        loader->SetUrl(url);
        EXPECT_EQ(PixelAt(100, 50), shown) << url;
        // The loader is 200 by 100 and the picture 1 by 1, so it grows to 100 by 100 in the
        // middle, from x = 50 to 150, and leaves x = 40 bare.
        EXPECT_EQ(PixelAt(40, 50), kBlack) << "the picture stays square";
        EXPECT_EQ(loader->HasFailed(), failed) << url;
    }
}

}  // namespace
}  // namespace felt::test
