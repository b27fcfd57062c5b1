# Shared helpers so that a folder's CMakeLists.txt only names its target and what it links.
# Sources are globbed (CONFIGURE_DEPENDS), so adding a file to a folder needs no build change.

set(GAME_WARNINGS -Wall -Wextra)
set(GAME_ROOT ${CMAKE_SOURCE_DIR})

# game_library(<name> DIRS <dir>... [INCLUDE <dir>...] [DEPS <target>...] [SOURCES <file>...]
#              [EXCLUDE <regex>...])
function(game_library name)
  cmake_parse_arguments(A "" "" "DIRS;INCLUDE;DEPS;SOURCES;EXCLUDE" ${ARGN})
  set(srcs ${A_SOURCES})
  foreach(d ${A_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.cc ${d}/*.c)
    list(APPEND srcs ${found})
  endforeach()
  foreach(rx ${A_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "${rx}")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${A_INCLUDE})
    target_link_libraries(${name} PUBLIC ${A_DEPS})
    target_compile_options(${name} PRIVATE ${GAME_WARNINGS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${A_INCLUDE})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# game_tests(<name> DIRS <dir>... DEPS <target>...): one GoogleTest program per library,
# registered test by test with CTest. Does nothing while the folder holds no test.
function(game_tests name)
  cmake_parse_arguments(A "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d ${A_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${GAME_ROOT}/tests/support/TestEnvironment.cpp)
  target_compile_definitions(${name} PRIVATE GAME_TEST_SOURCE_DIR="${GAME_ROOT}"
                                             GAME_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${GAME_ROOT}/tests)
  target_compile_options(${name} PRIVATE ${GAME_WARNINGS})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# game_bench(<name> SOURCES <file>... DEPS <target>...)
function(game_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_options(${name} PRIVATE ${GAME_WARNINGS})
  # A benchmark is timed, not debugged: each links most of the game, and its debug information
  # would take gigabytes over all of them.
  target_link_options(${name} PRIVATE -Wl,--strip-debug)
endfunction()

# game_fuzzer(<name> SOURCES <file>... DEPS <target>... [SECONDS n]): a libFuzzer program,
# registered with CTest under the label "fuzz" for a bounded run.
function(game_fuzzer name)
  cmake_parse_arguments(A "" "SECONDS" "SOURCES;DEPS" ${ARGN})
  if(NOT A_SECONDS)
    set(A_SECONDS 30)
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  add_dependencies(fuzzers ${name})
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
  file(MAKE_DIRECTORY ${corpus})
  # New finds go to the corpus; the seeds the writers made are read beside it.
  set(seeds ${CMAKE_BINARY_DIR}/fuzz_seeds/${name})
  file(MAKE_DIRECTORY ${seeds})
  if(TARGET fuzz_seeds)
    add_dependencies(fuzzers fuzz_seeds)
  endif()
  add_test(NAME ${name} COMMAND ${name} -max_total_time=${A_SECONDS} -rss_limit_mb=2048 ${corpus} ${seeds})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600
    ENVIRONMENT "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
endfunction()
