# The system libraries, each as a target lib::NAME. Header-only ones need no entry.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(felt_library name)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(lib::${name} ALIAS PkgConfig::${name})
endfunction()

felt_library(benchmark benchmark)
felt_library(crypto libcrypto)
felt_library(curl libcurl)
felt_library(fmt fmt)
felt_library(gtest gmock_main)
felt_library(httplib cpp-httplib openssl)
felt_library(lua luajit)
felt_library(lzma liblzma)
felt_library(pcre2 libpcre2-8)
felt_library(protobuf protobuf)
felt_library(sdl sdl2 SDL2_image SDL2_mixer)
felt_library(text pangocairo fribidi)
felt_library(zip libzip)
felt_library(zlib zlib)

# Their pkg-config files ask for another Lua; the libraries themselves link against any 5.1 VM.
add_library(lib::lua_modules INTERFACE IMPORTED)
target_link_libraries(lib::lua_modules INTERFACE lua5.1-cjson lua5.1-lpeg lib::lua)
