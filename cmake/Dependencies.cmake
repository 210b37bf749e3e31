# Every outside library comes from Debian's packages; this file gives each one target name.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(box2d REQUIRED)
find_package(Bullet REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(CURL REQUIRED)
find_package(simdjson REQUIRED)
find_package(CLI11 REQUIRED)
find_package(glm REQUIRED)

pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# SDL2 through pkg-config as well, so the same library file is named once on a link line.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

find_library(MODP_B64_LIBRARY NAMES modpbase64 REQUIRED)
find_path(MODP_B64_INCLUDE_DIR modp_b64.h REQUIRED)
add_library(deps_modpb64 INTERFACE)
target_link_libraries(deps_modpb64 INTERFACE ${MODP_B64_LIBRARY})
target_include_directories(deps_modpb64 SYSTEM INTERFACE ${MODP_B64_INCLUDE_DIR})

add_library(deps_bullet INTERFACE)
target_include_directories(deps_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(deps_bullet INTERFACE ${BULLET_LIBRARIES})

if(BRASKLIN_TESTS OR BRASKLIN_BENCH)
  find_package(GTest REQUIRED)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
endif()
if(BRASKLIN_BENCH)
  find_package(benchmark REQUIRED)
endif()
