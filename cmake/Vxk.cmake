# Build helpers shared by every part of the tree.

# Warnings for our own code.
set(VXK_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Woverloaded-virtual -Wnull-dereference -Wformat=2 -Wimplicit-fallthrough)

# vxk_library(<target> DIRS <dir>... [LIBS <lib>...])
# One static library made of every .cpp in the listed folders (relative to the
# calling CMakeLists). The folders are found by include paths relative to src/
# and platform/, so code writes #include "SYMI/ISubSystemMGR.h".
function(vxk_library target)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  if(NOT sources)
    # A subsystem whose folders are still empty keeps its target so that
    # dependants link unchanged.
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/platform)
  target_compile_options(${target} PRIVATE ${VXK_WARNINGS})
  if(ARG_LIBS)
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  endif()
endfunction()

# vxk_test(<target> SOURCES <file>... LIBS <lib>...)
# A GoogleTest program registered with CTest test by test.
function(vxk_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE ${VXK_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} vxk_testsupport GTest::gtest GTest::gtest_main)
  # Value-parameterised tests are named by their index, so that a result
  # line stays short (the values are byte dumps).
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "VXK_BUILD_DIR=${PROJECT_BINARY_DIR}"
                       DISCOVERY_TIMEOUT 30)
endfunction()
