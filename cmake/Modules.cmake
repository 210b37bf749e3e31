# One static library per source folder and one test program per test folder, each picking up
# its files by glob so that adding a file never means editing a build script.

# GCC 12 reports false -Wrestrict overlaps in std::string concatenation at -O3.
# Clang has no -Wshadow=local.
set(BRASKLIN_WARNINGS -Wall -Wextra -Wnon-virtual-dtor $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local -Wno-restrict>)
if(BRASKLIN_WERROR)
  list(APPEND BRASKLIN_WARNINGS -Werror)
endif()
# CI builds in batches of files (CMAKE_UNITY_BUILD) to fit both compilers in its time. GCC then takes
# every test fixture in an anonymous namespace for one declared in a header.
if(CMAKE_UNITY_BUILD)
  list(APPEND BRASKLIN_WARNINGS $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()
if(BRASKLIN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "BRASKLIN_FUZZ needs clang: CC=clang-14 CXX=clang++-14 cmake ...")
  endif()
  # Every library is instrumented for coverage; only the fuzz programs link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(BRASKLIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# __FILE__ (in assertions and logs) names a source file from the repository's root, so no program
# holds a path of the machine that built it.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

# brasklin_module(folder DEPENDS target...)
function(brasklin_module folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  string(REPLACE "/" "_" target_suffix ${folder})
  set(target brasklin_${target_suffix})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    target_compile_options(${target} PRIVATE ${BRASKLIN_WARNINGS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# brasklin_tests(folder DEPENDS target... [ONE_PROCESS suite...]): tests/<folder>/*.cpp become the
# program tests_<folder>, each test its own ctest entry. A suite named in ONE_PROCESS shares an
# expensive set-up among its tests (SetUpTestSuite), so it runs as one entry in one process instead of
# making that set-up again for every test.
function(brasklin_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS;ONE_PROCESS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" target_suffix ${folder})
  set(target tests_${target_suffix})
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE brasklin_testsupport ${ARG_DEPENDS} GTest::gmock GTest::gtest_main)
  target_compile_options(${target} PRIVATE ${BRASKLIN_WARNINGS})
  if(BRASKLIN_PCH)
    # GoogleTest's header costs about two seconds in every test file, so it is parsed once for all
    # (tests/CMakeLists.txt). The window libraries' flags define feature macros (_DEFAULT_SOURCE)
    # that a shared header must not differ in: programs linking them parse their own.
    if(brasklin_platform_render IN_LIST ARG_DEPENDS OR brasklin_app IN_LIST ARG_DEPENDS)
      target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
    else()
      target_precompile_headers(${target} REUSE_FROM brasklin_testsupport)
    endif()
  endif()
  target_compile_definitions(${target} PRIVATE
    BRASKLIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    BRASKLIN_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  set(environment "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen")
  set(shared_suites "")
  foreach(suite IN LISTS ARG_ONE_PROCESS)
    add_test(NAME ${suite} COMMAND ${target} --gtest_filter=${suite}.*)
    set_tests_properties(${suite} PROPERTIES ENVIRONMENT "${environment}")
    list(APPEND shared_suites "${suite}.*")
  endforeach()
  if(shared_suites)
    list(JOIN shared_suites ":" shared_filter)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${shared_filter}"
      PROPERTIES ENVIRONMENT "${environment}")
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()
