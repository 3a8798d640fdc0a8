find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(COMMON REQUIRED IMPORTED_TARGET fmt yaml-cpp)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET
  sdl2 x11 glesv2 bullet openal sndfile libcrypto libcurl freetype2 stb)
pkg_check_modules(FORGE REQUIRED IMPORTED_TARGET librsvg-2.0 sndfile libcrypto stb)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib openssl)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What any layer may use. glm, nlohmann-json, CLI11, RapidJSON and tinygltf are headers on the system's path.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE PkgConfig::COMMON Threads::Threads)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE Recast Detour DetourCrowd)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE})

add_library(forge_libraries INTERFACE)
target_link_libraries(forge_libraries INTERFACE PkgConfig::FORGE meshoptimizer)

add_library(test_libraries INTERFACE)
target_link_libraries(test_libraries INTERFACE GTest::gmock GTest::gtest_main PkgConfig::HTTPLIB)
