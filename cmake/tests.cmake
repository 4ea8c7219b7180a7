find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(testing REQUIRED IMPORTED_TARGET cpp-httplib sndfile sqlite3 libzip libpulse-simple)
include(GoogleTest)

file(GLOB support CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(support STATIC ${support} cmake/empty.cpp)
target_include_directories(support PUBLIC tests)
target_link_libraries(support PUBLIC
  app GTest::gtest GTest::gmock nlohmann_json::nlohmann_json PkgConfig::testing kissfft::kissfft-float)
target_precompile_headers(support PRIVATE src/precompiled.h src/game/prelude.h <gtest/gtest.h>)

# A program that drives the game through tests/support.
function(orvanta_rig name)
  orvanta_program(${name} ${ARGN} cmake/empty.cpp)
  target_link_libraries(${name} PRIVATE support)
  target_precompile_headers(${name} REUSE_FROM support)
endfunction()

file(GLOB_RECURSE unit_tests CONFIGURE_DEPENDS tests/*_test.cpp)
set(journeys ${unit_tests})
list(FILTER unit_tests EXCLUDE REGEX "/tests/journeys/")
list(FILTER journeys INCLUDE REGEX "/tests/journeys/")

# ctest gives every test a process of its own, which a journey needs: the game has class-wide state.
foreach(suite unit_tests journeys)
  orvanta_rig(${suite} ${${suite}})
  target_link_libraries(${suite} PRIVATE GTest::gtest_main)
  gtest_discover_tests(${suite} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 900)
endforeach()
# The drawing tests open a window of their own.
target_link_libraries(unit_tests PRIVATE packer PkgConfig::window)
target_link_libraries(journeys PRIVATE packer)

add_dependencies(journeys orvanta orvanta-author)

file(GLOB playtest CONFIGURE_DEPENDS tests/support/playtest/*.cpp)
orvanta_rig(playtest ${playtest})
target_link_libraries(playtest PRIVATE CLI11::CLI11)

file(GLOB benchmarks CONFIGURE_DEPENDS bench/*.cpp)
orvanta_rig(bench ${benchmarks})
# The screens' draw bench makes its own GL context.
target_link_libraries(bench PRIVATE benchmark::benchmark PkgConfig::window)
# How far behind the game's clock its sound is heard: records a sound server of its own. The
# journeys run it to hear the clock through each server.
orvanta_rig(heard-late bench/sound/heard_late.cpp)
target_link_libraries(heard-late PRIVATE PkgConfig::window)
add_dependencies(journeys heard-late)
# What the thread that mixes allocates as it fills a sound server's stream.
orvanta_rig(mixing-allocations bench/sound/mixing_allocations.cpp)
target_link_libraries(mixing-allocations PRIVATE PkgConfig::window)
# What a sound server's timing replies hold for a stream like the game's.
add_executable(timing-replies bench/sound/timing_replies.cpp)
target_link_libraries(timing-replies PRIVATE PkgConfig::window)

if(ORVANTA_FUZZ)
  file(GLOB fuzzers CONFIGURE_DEPENDS tests/fuzz/*_fuzz.cpp)
  foreach(source IN LISTS fuzzers)
    get_filename_component(name ${source} NAME_WE)
    orvanta_rig(${name} ${source})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()

add_executable(compare-shots bench/shots/compare_shots.cpp)
target_link_libraries(compare-shots PRIVATE engine)

# The tests that hear the game through a real sound server judge a millisecond of silence while they
# load every core themselves: each runs alone, so that the rest of the suite is not part of the load.
set(sound_alone ${CMAKE_BINARY_DIR}/sound_alone.cmake)
file(WRITE ${sound_alone} [=[
foreach(test IN LISTS journeys_TESTS)
  if(test MATCHES "(^|/)(SoundServer|ServerRestart|SessionManagerRestart|MissedCycle|QuantumChange|NewSound|RealTime|HeardInTime|GameWithServer|ServiceGrants|ServiceRefuses|NoSilentHole)\\.")
    set_tests_properties("${test}" PROPERTIES RUN_SERIAL TRUE)
  endif()
endforeach()
]=])
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${sound_alone})
