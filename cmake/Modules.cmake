# Helpers that keep each module's CMakeLists.txt to a line or two.

# runeclash_module(<target> DEPS <targets...> [SDL_SOURCES <files...> SDL_DEPS <targets...>])
# A library made of every .cpp below the calling directory: static, or shared with RUNECLASH_SHARED_MODULES. The SDL_SOURCES (the back ends over SDL2,
# GL, SDL2_ttf, SDL2_mixer, libpng) go to <target>_sdl instead, a library on top of <target> with SDL_DEPS, so
# that headless programs link none of those libraries; `engine_sdl` gathers every such library.
function(runeclash_module target)
  cmake_parse_arguments(M "" "" "DEPS;SDL_SOURCES;SDL_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(TRANSFORM M_SDL_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  if(M_SDL_SOURCES)
    list(REMOVE_ITEM sources ${M_SDL_SOURCES})
  endif()
  set(kind STATIC)
  if(RUNECLASH_SHARED_MODULES)
    set(kind SHARED)
  endif()
  if(sources)
    add_library(${target} ${kind} ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${M_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()
  if(M_SDL_SOURCES)
    add_library(${target}_sdl ${kind} ${M_SDL_SOURCES})
    target_link_libraries(${target}_sdl PUBLIC ${target} ${M_SDL_DEPS})
    set_property(GLOBAL APPEND PROPERTY RUNECLASH_SDL_MODULES ${target}_sdl)
  endif()
endfunction()

# runeclash_test(<target> DEPS <targets...>)
# One GoogleTest executable made of every .cpp below the calling directory.
function(runeclash_test target)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${M_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE RUNECLASH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "RUNECLASH_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()

# Adds every subdirectory of the calling directory that has a CMakeLists.txt, in name order.
function(runeclash_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# runeclash_test_loads_no_window_libraries(<target>)
# A test that the program loads no window, GL, sound or font library (SDL2 and its chain), nor libcurl and
# its TLS chain (opened on the first transfer): a headless program would pay for mapping and relocating them
# at every start.
function(runeclash_test_loads_no_window_libraries target)
  add_test(NAME ${target}_loads_no_window_libraries COMMAND ldd $<TARGET_FILE:${target}>)
  set_tests_properties(${target}_loads_no_window_libraries PROPERTIES TIMEOUT 60
                       PASS_REGULAR_EXPRESSION "libc\\.so"
                       FAIL_REGULAR_EXPRESSION "SDL|epoxy|libGL|libEGL|png|X11|xcb|wayland|pulse|asound|freetype|harfbuzz|curl|ssl|gnutls")
endfunction()
