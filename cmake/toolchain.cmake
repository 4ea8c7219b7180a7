# g++ 12 silently miscompiles `if (co_await x)`, and older clangs cannot compile std::views.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Orvanta needs clang 19 or newer. scripts/play installs it.")
endif()

option(ORVANTA_TESTS "Build the tests, the playtest rig and the benchmarks" ON)
option(ORVANTA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(ORVANTA_TSAN "Build with ThreadSanitizer" OFF)
option(ORVANTA_FUZZ "Build the libFuzzer targets" OFF)
set(ORVANTA_ENGINE_FLAGS "" CACHE STRING "Extra flags for the engine: -O2 keeps a debug build playable")

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Fused multiply-adds would make a stage's geometry differ from one processor to the next.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# Neither is ours to mend: libstdc++ 12's stable_sort calls what it deprecates, and glm's vectors
# count as costly to copy once they start at zero.
add_compile_options(-Wno-deprecated-declarations -Wno-range-loop-construct)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    CCACHE_DEPEND=1 ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

if(ORVANTA_SANITIZE OR ORVANTA_FUZZ)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()
if(ORVANTA_TSAN)
  if(ORVANTA_SANITIZE OR ORVANTA_FUZZ)
    message(FATAL_ERROR "ThreadSanitizer cannot share a build with AddressSanitizer")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=thread)
  # A program started with `env -i` has no PATH to find the symbolizer on, and a report without
  # function names can neither be read nor matched against the suppressions.
  find_program(ORVANTA_SYMBOLIZER NAMES llvm-symbolizer-19 llvm-symbolizer REQUIRED)
  set_property(SOURCE cmake/sanitizer_set_up.cpp APPEND
    PROPERTY COMPILE_DEFINITIONS ORVANTA_SYMBOLIZER="${ORVANTA_SYMBOLIZER}")
endif()
if(ORVANTA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()
