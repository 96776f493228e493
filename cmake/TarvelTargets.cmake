# Each layer is one static library built from every source under its folders;
# its tests, benchmarks and fuzz targets sit beside the code in tests/, bench/
# and fuzz/ folders.
# Globbing keeps adding a file to a layer a one-step change.

function(_tarvel_collect out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    foreach(f IN LISTS found)
      if(NOT f MATCHES "/(tests|bench|fuzz)/")
        list(APPEND files ${f})
      endif()
    endforeach()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# tarvel_add_layer(<name> DIRS <dir>... [LINKS <target>...] [EXCLUDE <regex>])
function(tarvel_add_layer name)
  cmake_parse_arguments(A "" "EXCLUDE" "DIRS;LINKS" ${ARGN})
  _tarvel_collect(sources ${A_DIRS})
  if(A_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${A_EXCLUDE}")
  endif()
  if(NOT sources)
    # A layer whose code is still all in headers.
    add_library(tarvel_${name} INTERFACE)
    target_include_directories(tarvel_${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(tarvel_${name} INTERFACE ${A_LINKS})
    return()
  endif()
  add_library(tarvel_${name} STATIC ${sources})
  target_include_directories(tarvel_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(tarvel_${name} PUBLIC ${A_LINKS})
endfunction()

# tarvel_add_tests(<name> [ON_DISPLAY] DIRS <dir>... LINKS <target>...)
# One test program per layer; every test is registered with CTest.
# ON_DISPLAY: the tests open windows on the one test display, where focus,
# stacking and window searches are shared, so they run one at a time (other
# tests still run beside them).
function(tarvel_add_tests name)
  cmake_parse_arguments(A "ON_DISPLAY" "" "DIRS;LINKS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS A_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/tests/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(tarvel_${name}_tests ${sources})
  target_link_libraries(tarvel_${name}_tests PRIVATE ${A_LINKS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(tarvel_${name}_tests PRIVATE
      TARVEL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  # Labelled by program, so that a run can pick layers (`ctest -L report`).
  # One value per property: the discovered tests take the properties as a
  # flat list of name and value, so a second ENVIRONMENT entry would be read
  # as a property name and swallow the labels after it.
  set(properties ENVIRONMENT "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data" LABELS ${name})
  if(TARVEL_TSAN)
    list(APPEND properties ENVIRONMENT_MODIFICATION "TSAN_OPTIONS=set:suppressions=${CMAKE_SOURCE_DIR}/cmake/tsan.supp")
  endif()
  if(A_ON_DISPLAY)
    list(APPEND properties RESOURCE_LOCK test_display)
  endif()
  # Listing the tests starts the whole program image; under the sanitizers on
  # a busy machine that alone can pass the default five seconds, and a timed
  # out listing fails every test of the program at once.
  gtest_discover_tests(tarvel_${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES ${properties})
endfunction()

# tarvel_add_bench(<name> DIRS <dir>... LINKS <target>...)
function(tarvel_add_bench name)
  cmake_parse_arguments(A "" "" "DIRS;LINKS" ${ARGN})
  if(NOT benchmark_FOUND)
    return()
  endif()
  set(sources)
  foreach(dir IN LISTS A_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/bench/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(tarvel_${name}_bench ${sources})
  target_link_libraries(tarvel_${name}_bench PRIVATE ${A_LINKS} tarvel_bench_main)
  set_property(GLOBAL APPEND PROPERTY TARVEL_BENCHMARKS tarvel_${name}_bench)
endfunction()
