#include <fmt/core.h>

#include <exception>
#include <string_view>

#include "pack/Packer.h"

int main(int argc, char** argv) {
    const bool help =
        argc == 2 && (argv[1] == std::string_view("--help") || argv[1] == std::string_view("-h"));
    if (argc != 3 || !*argv[2]) {
        fmt::print(help ? stdout : stderr, "usage: felt-pack SOURCE OUT\n");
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
