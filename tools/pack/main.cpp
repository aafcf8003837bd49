#include <fmt/core.h>

#include <exception>
#include <string_view>

#include "pack/Packer.h"

constexpr const char* kHelp = R"(
Turns a content folder into an app and a release. The same source gives the same bytes; a fault in the
source gives one line that names the file, and leaves OUT as it was.

SOURCE, the content folder:
  gamecfg.json     the game's version and addresses
  settings.json    the build's keys, ids and addresses
  defaultres.json  the resource configuration
  bundles/NAME/    one bundle, each file an asset
  scripts/         the game's Lua, Main.lua at its top
  builtin/         built-in resources

OUT, a folder outside SOURCE, gets:
  app/             the installed app, for felt --app: app/builtin/ and app/packaged/
  storage/         a storage root with this version under it, for any static web server
)";

int main(int argc, char** argv) {
    const bool help =
        argc == 2 && (argv[1] == std::string_view("--help") || argv[1] == std::string_view("-h"));
    if (argc != 3 || !*argv[2]) {
        fmt::print(help ? stdout : stderr, "usage: felt-pack SOURCE OUT\n");
        if (help) fmt::print("{}", kHelp);
        return help ? 0 : 2;
    }
    try {
        felt::pack::Pack(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "felt-pack: {}\n", error.what());
        return 1;
    }
}
