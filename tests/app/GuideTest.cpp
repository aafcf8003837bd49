// The examples of the README and of docs/, taken from the pages themselves and run in the sample as
// docs/ui.md says, each in a release of its own, by the real program.

#include <gmock/gmock.h>

#include <filesystem>

#include "base/Files.h"
#include "base/Json.h"
#include "support/LocalRelease.h"

namespace felt::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The blocks of a page that are written in `language`, in their order.
std::vector<std::string> Blocks(const std::string& page, const std::string& language) {
    const std::string text = Files::Read(SourcePath(page));
    const std::string opening = "```" + language + "\n";
    std::vector<std::string> blocks;
    for (size_t start = text.find(opening); start != std::string::npos; start = text.find(opening, start)) {
        start += opening.size();
        blocks.push_back(text.substr(start, text.find("```", start) - start));
    }
    return blocks;
}

// The README and every page of docs/.
std::vector<std::string> Pages() {
    std::vector<std::string> pages = {"README.md"};
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("docs"))) {
        if (entry.path().extension() == ".md") pages.push_back("docs/" + entry.path().filename().string());
    }
    return pages;
}

constexpr const char* kSetUpPage = "docs/ui.md";
constexpr const char* kMainMark = "require(\"Example\")";

// The sample with the package of the guides, as the set-up page adds it, and `example` as the script that
// its Main.lua runs.
void AddExample(LocalRelease& release, const std::string& main, const std::string& example) {
    const std::vector<std::string> json = Blocks(kSetUpPage, "json");
    ASSERT_EQ(json.size(), 2u) << "the package, and what the resource configuration gains";
    release.Write("bundles/lobby/Lobby_ui.json", json[0]);
    for (const std::string& commands : Blocks(kSetUpPage, "sh")) {
        Process shell({"sh", "-ec", "cd " + release.Path("") + "\n" + commands});
        ASSERT_EQ(shell.Wait(), 0) << commands << shell.Output();
    }
    const Value additions = Json::Parse(json[1]);
    for (const auto& [list, entries] : additions.AsMap()) {
        for (const Value& entry : entries.AsList())
            release.Append("defaultres.json", list, Json::Write(entry));
    }
    release.Write("scripts/Main.lua", main);
    release.Write("scripts/Example.lua", example);
}

TEST(Guides, EveryExampleRunsInTheSampleAndSaysWhatItShould) {
    // Each page's examples in their order: the input that plays them, and the lines that they print.
    const struct {
        const char* page;
        const char* input;
        std::vector<std::string> says;
    } examples[] = {
        {"README.md", "await Hello, Ann\nclick BtnClose", {"Hello, Ann"}},
        {"docs/scripting.md",
         "await Welcome\nclick BtnClose\nawait lobby closed",
         {"Welcome, Ann", "lobby closed"}},
        {"docs/scripting.md", "await at table", {"at table 7"}},
        {"docs/scripting.md", "await pot is", {"pot is 120"}},
        {"docs/scripting.md", "await 0 seconds left", {"1 seconds left", "0 seconds left"}},
        {"docs/ui.md", "click BtnOk\nawait BtnOk", {"BtnOk"}},
        {"docs/animation.md", "await corner is turned", {"the king's corner is turned"}},
        {"docs/services.md",
         "await no fill",
         {"Received a registration token", "Received a new message from: me",
          "HandleRewardedAdFailedToShow event received with message: no fill"}},
    };

    std::string main;
    std::map<std::string, std::vector<std::string>> pages;
    for (const std::string& page : Pages()) {
        for (std::string& block : Blocks(page, "lua")) {
            if (block.find(kMainMark) == std::string::npos) {
                pages[page].push_back(std::move(block));
            } else {
                main = std::move(block);
            }
        }
    }
    ASSERT_FALSE(main.empty()) << kSetUpPage << " has no Main.lua that runs an example";

    std::map<std::string, size_t> next;
    for (const auto& [page, input, says] : examples) {
        const std::vector<std::string>& blocks = pages[page];
        ASSERT_LT(next[page], blocks.size()) << page << " has fewer examples than this test";
        const std::string& example = blocks[next[page]++];
        LocalRelease release;
        release.SkipLogo();
        AddExample(release, main, example);
        release.Install();
        const std::string output = release.Run(std::string(input) + "\nquit\n");
        const std::vector<std::string> lines = Text::Split(output, '\n');
        for (const std::string& line : says) EXPECT_THAT(lines, Contains(line)) << example;
        EXPECT_THAT(output, Not(HasSubstr("stack traceback"))) << example;
        EXPECT_THAT(output, Not(HasSubstr("is missing"))) << example;
    }
    for (const auto& [page, blocks] : pages)
        EXPECT_EQ(next[page], blocks.size()) << page << " has examples that this test does not run";
}

}  // namespace
}  // namespace felt::test
