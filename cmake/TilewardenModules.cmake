# Helpers that turn each source folder into one library and each test folder into one test program.

function(tw_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
  if(TW_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Removes from the list `var` every file below one of the folders (relative to `root`).
function(tw_exclude_folders var root)
  foreach(folder ${ARGN})
    list(FILTER ${var} EXCLUDE REGEX "^${root}/${folder}/")
  endforeach()
  set(${var} ${${var}} PARENT_SCOPE)
endfunction()

# tw_module(name dir [EXCLUDE dirs...] DEPS ...): the library tw_<name> from every .cpp below src/<dir>,
# except those below the EXCLUDE folders (sub-folders that are libraries of their own, built on top of
# this one). A folder without sources yet becomes an interface library, so dependants link either way.
function(tw_module name dir)
  cmake_parse_arguments(M "" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  tw_exclude_folders(sources ${CMAKE_SOURCE_DIR}/src ${M_EXCLUDE})
  if(sources)
    add_library(tw_${name} STATIC ${sources})
    target_link_libraries(tw_${name} PUBLIC tw_common ${M_DEPS})
    tw_warnings(tw_${name})
  else()
    add_library(tw_${name} INTERFACE)
    target_link_libraries(tw_${name} INTERFACE tw_common ${M_DEPS})
  endif()
endfunction()

# tw_test_suite(name dir [EXCLUDE dirs...] LIBS ...): the program tests_<name> from every .cpp below
# tests/<dir> except the EXCLUDE folders, its cases registered with ctest.
function(tw_test_suite name dir)
  cmake_parse_arguments(T "" "" "EXCLUDE;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  tw_exclude_folders(sources ${CMAKE_SOURCE_DIR}/tests ${T_EXCLUDE})
  if(NOT sources)
    return()
  endif()
  add_executable(tests_${name} ${sources})
  target_link_libraries(tests_${name} PRIVATE ${T_LIBS} tw_testsupport GTest::gmock GTest::gtest_main)
  tw_warnings(tests_${name})
  gtest_discover_tests(tests_${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "TW_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# tw_benchmark(name LIBS ...): the program bench_<name> from bench/<name>.cpp.
function(tw_benchmark name)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  add_executable(bench_${name} ${CMAKE_SOURCE_DIR}/bench/${name}.cpp)
  target_link_libraries(bench_${name} PRIVATE ${B_LIBS} benchmark::benchmark_main)
  tw_warnings(bench_${name})
endfunction()
