find_package(fmt REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(PkgConfig REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer fontconfig)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(tls REQUIRED IMPORTED_TARGET libssl)
pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# What the engine wraps. Game code links these but never includes them.
add_library(engineLibraries INTERFACE)
target_link_libraries(engineLibraries INTERFACE PkgConfig::sdl PkgConfig::sqlite PkgConfig::curl PkgConfig::crypto
                      PkgConfig::pugixml box2d::box2d nlohmann_json::nlohmann_json Threads::Threads)
