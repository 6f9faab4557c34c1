# The libraries under the platform layer. Only its source files and the tools see their headers.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(VIGIL_PACKAGES REQUIRED IMPORTED_TARGET
    sdl2 glesv2 egl bullet openal freetype2 stb imgui sqlite3 libcurl libcrypto)

target_link_libraries(vigil-options INTERFACE fmt::fmt)

add_library(vigil-libraries INTERFACE)
target_link_libraries(vigil-libraries INTERFACE
    PkgConfig::VIGIL_PACKAGES tinygltf Recast Detour DetourTileCache)
