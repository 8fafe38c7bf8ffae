# Helpers that turn each source folder into one library and each test folder into one test program.

function(tw_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
  if(TW_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Records one line of the layer manifest: the library, its folder (or "-" for an aggregate) and the project
# libraries it names as dependencies. tw_write_layers writes the lines in the order they were recorded.
function(tw_record_layer target folder)
  set(project_deps "")
  foreach(dep ${ARGN})
    if(dep MATCHES "^tw_" AND NOT dep STREQUAL "tw_common" AND NOT dep STREQUAL "tw_recast")
      list(APPEND project_deps ${dep})
    endif()
  endforeach()
  list(JOIN project_deps " " deps_text)
  set_property(GLOBAL APPEND PROPERTY TW_LAYER_LINES "${target}\t${folder}\t${deps_text}")
endfunction()

# tw_module(name dir DEPS ...): the library tw_<name> from every .cpp below src/<dir>. A library is exactly
# one folder: a folder that holds another library's folder is refused. A folder of headers only becomes an
# interface library.
function(tw_module name dir)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${dir})
    message(FATAL_ERROR "tw_module(${name}): the folder src/${dir} does not exist")
  endif()
  get_property(folders GLOBAL PROPERTY TW_MODULE_FOLDERS)
  foreach(other ${folders})
    string(FIND "${dir}/" "${other}/" inside)
    string(FIND "${other}/" "${dir}/" holds)
    if(inside EQUAL 0 OR holds EQUAL 0)
      message(FATAL_ERROR "tw_module(${name}): src/${dir} and src/${other} overlap; one library per folder")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY TW_MODULE_FOLDERS ${dir})

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  if(sources)
    add_library(tw_${name} STATIC ${sources})
    target_link_libraries(tw_${name} PUBLIC tw_common ${M_DEPS})
    tw_warnings(tw_${name})
  else()
    add_library(tw_${name} INTERFACE)
    target_link_libraries(tw_${name} INTERFACE tw_common ${M_DEPS})
  endif()
  tw_record_layer(tw_${name} src/${dir} ${M_DEPS})
endfunction()

# tw_aggregate(name libs...): the interface library tw_<name> that links every library listed.
function(tw_aggregate name)
  add_library(tw_${name} INTERFACE)
  target_link_libraries(tw_${name} INTERFACE ${ARGN})
  tw_record_layer(tw_${name} - ${ARGN})
endfunction()

# Writes the layer manifest (library, folder, project dependencies; tab-separated, lowest layer first) that
# scripts/check-layers reads.
function(tw_write_layers file)
  get_property(lines GLOBAL PROPERTY TW_LAYER_LINES)
  list(JOIN lines "\n" text)
  file(GENERATE OUTPUT ${file} CONTENT "# library\tfolder\tdependencies (written by CMake)\n${text}\n")
endfunction()

# tw_test_suite(name dir LIBS ...): the program tests_<name> from every .cpp below tests/<dir>, its cases
# registered with ctest.
function(tw_test_suite name dir)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "tw_test_suite(${name}): tests/${dir} has no test sources")
  endif()
  add_executable(tests_${name} ${sources})
  target_link_libraries(tests_${name} PRIVATE ${T_LIBS} tw_testsupport GTest::gmock GTest::gtest_main)
  tw_warnings(tests_${name})
  # Each test carries its suite's name as its label (scripts/test --sanitize --fast selects by it). The
  # property values are a flat list of name/value pairs: a value must not hold a ';'.
  gtest_discover_tests(tests_${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${name} ENVIRONMENT "TW_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# tw_benchmark(name LIBS ...): the program bench_<name> from bench/<name>.cpp.
function(tw_benchmark name)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  add_executable(bench_${name} ${CMAKE_SOURCE_DIR}/bench/${name}.cpp)
  target_link_libraries(bench_${name} PRIVATE ${B_LIBS} benchmark::benchmark_main)
  tw_warnings(bench_${name})
endfunction()
