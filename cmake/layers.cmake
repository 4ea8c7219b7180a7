# A layer is a library of everything in one folder of src/. Its include path holds only links to
# its own folder and to those of the layers below it, so an include that points upward fails.
function(orvanta_layer name)
  cmake_parse_arguments(ARG "" "FOLDER;BELOW;EXCEPT;PRECOMPILE" "LIBRARIES;PRIVATE" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER ${name})
  endif()

  set(root ${CMAKE_BINARY_DIR}/include/${name})
  get_filename_component(parent ${root}/${ARG_FOLDER} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${ARG_FOLDER} ${root}/${ARG_FOLDER} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${ARG_FOLDER}/*.cpp)
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "/src/${ARG_EXCEPT}/")
  endif()

  add_library(${name} STATIC ${sources} cmake/empty.cpp)
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name}
    PUBLIC ${ARG_BELOW} ${ARG_LIBRARIES} Threads::Threads PRIVATE ${ARG_PRIVATE})
  target_precompile_headers(${name} PRIVATE src/precompiled.h ${ARG_PRECOMPILE})
endfunction()

# A program that holds the whole game. Templates register themselves and nothing else refers to
# them, so the layers that have templates are linked whole.
function(orvanta_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,app,game,platform,kit>")
  set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,app,game,platform,kit")
  add_dependencies(${name} content)
  if(ORVANTA_SANITIZE OR ORVANTA_TSAN)
    target_sources(${name} PRIVATE cmake/sanitizer_set_up.cpp)
  endif()
endfunction()
