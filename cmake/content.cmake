# `pack` turns content/ into the packaged data (data/) and the built-in cloud folder (cloud/).
file(GLOB_RECURSE packing_sources CONFIGURE_DEPENDS src/pack/*.cpp)
list(FILTER packing_sources EXCLUDE REGEX "/main.cpp$")

set(packing_root ${CMAKE_BINARY_DIR}/include/pack)
file(MAKE_DIRECTORY ${packing_root})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/pack ${packing_root}/pack SYMBOLIC)

add_library(packer STATIC ${packing_sources})
target_include_directories(packer PUBLIC ${packing_root})
target_link_libraries(packer PUBLIC base
  PRIVATE PkgConfig::packing nlohmann_json::nlohmann_json pugixml::pugixml)
target_precompile_headers(packer PRIVATE src/precompiled.h)
# It encodes half an hour of music, which no kind of build should wait for.
target_compile_options(packer PRIVATE -O2)
# std::stable_sort of libstdc++ 12 calls a function that the same library has deprecated.
target_compile_options(packer PRIVATE -Wno-deprecated-declarations)

add_executable(pack src/pack/main.cpp)
target_link_libraries(pack PRIVATE packer)

# `pack` finds out by itself what is out of date, so it runs in every build.
add_custom_target(content ALL
  COMMAND pack ${PROJECT_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}
  COMMENT "Packing content" VERBATIM)
