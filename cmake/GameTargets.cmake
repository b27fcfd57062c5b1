# Shared helpers so that a folder's CMakeLists.txt only names its target and what it links.
# Sources are globbed (CONFIGURE_DEPENDS), so adding a file to a folder needs no build change.

set(GAME_WARNINGS -Wall -Wextra)
set(GAME_ROOT ${CMAKE_SOURCE_DIR})

# game_library(<name> DIRS <dir>... [INCLUDE <dir>...] [DEPS <target>...] [SOURCES <file>...]
#              [EXCLUDE <regex>...] [PCH <header>...])
# PCH: headers most of the library's files include, parsed once (angle brackets, as searched).
function(game_library name)
  cmake_parse_arguments(A "" "" "DIRS;INCLUDE;DEPS;SOURCES;EXCLUDE;PCH" ${ARGN})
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
    if(A_PCH)
      target_precompile_headers(${name} PRIVATE ${A_PCH})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${A_INCLUDE})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# A sanitizer tree registers each test program as a few shards, each a whole run of every Nth
# test: under the sanitizers a process's start (the GL driver, the tables) costs more than most
# tests, and a process per test spent most of the stage starting processes.
option(GAME_TEST_SHARDS "Register test programs as shards of whole runs, not test by test" OFF)
set(GAME_TEST_FILES_PER_SHARD 8 CACHE STRING "Test source files per shard, where shards are on")

# Tests a sanitizer stage leaves out, one name a line in tests/sanitizer_open_findings.txt, as
# a negative GoogleTest filter (empty when none are listed).
function(_game_open_findings_filter out)
  set(filter "")
  set(file ${GAME_ROOT}/tests/sanitizer_open_findings.txt)
  if(EXISTS ${file})
    file(STRINGS ${file} lines REGEX "^[^#].*")
    list(FILTER lines EXCLUDE REGEX "^[ \t]*$")
    if(lines)
      list(JOIN lines ":" joined)
      set(filter "--gtest_filter=-${joined}")
    endif()
  endif()
  set(${out} "${filter}" PARENT_SCOPE)
endfunction()

# The patterns tests/shard_open_findings.txt lists for program `name` ("program pattern" a line):
# tests that still fail after an earlier test of their shard.
function(_game_shard_findings name out)
  set(found "")
  set(file ${GAME_ROOT}/tests/shard_open_findings.txt)
  if(EXISTS ${file})
    file(STRINGS ${file} lines REGEX "^${name}[ \t]+[^ \t]+")
    foreach(line ${lines})
      string(REGEX REPLACE "^${name}[ \t]+([^ \t]+).*$" "\\1" pattern "${line}")
      list(APPEND found ${pattern})
    endforeach()
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# game_tests(<name> DIRS <dir>... DEPS <target>... [PER_TEST [COST n]] [NET] [PCH <header>...]):
# one GoogleTest program per library, registered test by test with CTest (PER_TEST: so too where
# shards are on, for programs of few long tests, started before the others, those of the highest
# COST first, 1000 unless given; NET: for programs whose code makes HTTP transfers; PCH: as for
# game_library). Does nothing while the folder holds no test.
function(game_tests name)
  cmake_parse_arguments(A "PER_TEST;NET" "COST" "DIRS;DEPS;PCH" ${ARGN})
  set(srcs)
  foreach(d ${A_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${GAME_ROOT}/tests/support/TestEnvironment.cpp)
  # Programs whose code makes HTTP transfers (all of them above the framework, which owns
  # libcurl's state) hold that state for the whole run.
  if(A_NET)
    target_sources(${name} PRIVATE ${GAME_ROOT}/tests/support/NetEnvironment.cpp)
  endif()
  # The two paths go on one file's compile line only (see support/TestPaths.h).
  set_property(SOURCE ${GAME_ROOT}/tests/support/TestEnvironment.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS GAME_TEST_SOURCE_DIR="${GAME_ROOT}" GAME_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${GAME_ROOT}/tests)
  # A test's own code is straight-line set-up and checks: optimising it costs most of a test
  # program's compile (more so under the sanitizers) and saves nothing a test run notices. The
  # code under test keeps its tree's level. Line tables are enough for a test's own code (a
  # backtrace or sanitizer report still names its function and line); the full debug information
  # of six hundred files of expanded test macros was a sixth of their compile.
  target_compile_options(${name} PRIVATE ${GAME_WARNINGS} -O0 -g1)
  if(A_PCH)
    target_precompile_headers(${name} PRIVATE ${A_PCH})
  endif()
  if(GAME_TEST_SHARDS AND NOT A_PER_TEST)
    _game_open_findings_filter(open_findings)
    _game_shard_findings(${name} alone)
    # The tests that still lean on a process of their own are left out of the shards and run
    # each in its own process.
    set(filter "${open_findings}")
    if(alone)
      list(JOIN alone ":" joined)
      if(filter)
        set(filter "${filter}:${joined}")
      else()
        set(filter "--gtest_filter=-${joined}")
      endif()
      set(n 0)
      foreach(pattern ${alone})
        add_test(NAME ${name}.alone${n} COMMAND ${name} --gtest_brief=1 --gtest_filter=${pattern}
                 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        set_tests_properties(${name}.alone${n} PROPERTIES COST 100)
        math(EXPR n "${n} + 1")
      endforeach()
    endif()
    list(LENGTH srcs files)
    math(EXPR shards "(${files} + ${GAME_TEST_FILES_PER_SHARD} - 1) / ${GAME_TEST_FILES_PER_SHARD}")
    math(EXPR last "${shards} - 1")
    foreach(i RANGE ${last})
      add_test(NAME ${name}.shard${i} COMMAND ${name} --gtest_brief=1 ${filter}
               WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
      set_tests_properties(${name}.shard${i} PROPERTIES COST 100
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}")
    endforeach()
    return()
  endif()
  # A program of few long tests starts them first, so the stage does not end waiting on one.
  set(cost "")
  if(A_PER_TEST)
    if(NOT A_COST)
      set(A_COST 1000)
    endif()
    set(cost PROPERTIES COST ${A_COST})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    ${cost})
endfunction()

# game_bench(<name> SOURCES <file>... DEPS <target>...)
function(game_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_options(${name} PRIVATE ${GAME_WARNINGS})
  # A benchmark is timed, not debugged: each links most of the game, and its debug information
  # would take gigabytes over all of them. It keeps its symbol table so that a profiler names
  # its functions; the linker's --strip-debug is not used because mold (1.x) drops the symbol
  # table with it.
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --strip-debug $<TARGET_FILE:${name}>
    VERBATIM)
endfunction()

# game_fuzzer(<name> SOURCES <file>... DEPS <target>... [SECONDS n] [AFTER_SEEDS n]): a libFuzzer program,
# registered with CTest under the label "fuzz" for a bounded run.
function(game_fuzzer name)
  # AFTER_SEEDS <seconds>: a target that ends its own run (GAME_FUZZ_AFTER_SEEDS) once new inputs
  # have run for as long as the replay of its corpus, and at least that long; SECONDS is then
  # only the bound of the whole run.
  cmake_parse_arguments(A "" "SECONDS;AFTER_SEEDS" "SOURCES;DEPS" ${ARGN})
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
  # A fixed seed: a run that finds a fault finds it again when run again on the same corpus.
  set(options -seed=1 -max_total_time=${A_SECONDS} -rss_limit_mb=2048)
  if(A_AFTER_SEEDS)
    # Its mutation hook would switch libFuzzer's growth of input lengths off; kept at the default.
    list(APPEND options -len_control=100)
  endif()
  add_test(NAME ${name} COMMAND ${name} ${options} ${corpus} ${seeds})
  # A target that keeps what its inputs leave makes libFuzzer stop looking for leaks, and one
  # without seeds spends its bounded run finding the shape of its input: either fails the run.
  set(refused "disabled leak detection")
  if(TARGET fuzz_seeds)
    list(APPEND refused "[^0-9]0 files found in [^\n]*fuzz_seeds")
  endif()
  set(env "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
  if(A_AFTER_SEEDS)
    list(APPEND env "GAME_FUZZ_AFTER_SEEDS=${A_AFTER_SEEDS}")
    # A run that tried nothing beyond its seeds has fuzzed nothing.
    list(APPEND refused "[^0-9]0 inputs beyond the seeds")
  endif()
  # The longest runs start first, so the stage does not end waiting on one started last.
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600 FAIL_REGULAR_EXPRESSION "${refused}"
    ENVIRONMENT "${env}" COST ${A_SECONDS})
  if(A_AFTER_SEEDS)
    # Its run lasts twice its replay: the finds of earlier runs would lengthen every later one, so
    # each run starts again from the writers' seeds (the last run's finds stay until then).
    set(fresh ${CMAKE_CURRENT_BINARY_DIR}/${name}_fresh_corpus.cmake)
    file(WRITE ${fresh} "file(REMOVE_RECURSE \"${corpus}\")\nfile(MAKE_DIRECTORY \"${corpus}\")\n")
    add_test(NAME ${name}_fresh_corpus COMMAND ${CMAKE_COMMAND} -P ${fresh})
    math(EXPR before "${A_SECONDS} + 1")
    set_tests_properties(${name}_fresh_corpus PROPERTIES LABELS fuzz FIXTURES_SETUP ${name}_corpus
      COST ${before})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${name}_corpus)
  endif()
endfunction()
