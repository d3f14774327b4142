# Build helpers shared by every part of the tree.

# Warnings for our own code.
set(VXK_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Woverloaded-virtual -Wnull-dereference -Wformat=2 -Wimplicit-fallthrough)
# GCC 12 in optimised builds reports the standard library's own
# `"text" + std::string` as an overlapping copy (-Wrestrict) wherever it inlines
# it, in our code and the tests alike; the copy never overlaps. Debug builds do
# not inline it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND VXK_WARNINGS $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
endif()

# vxk_library(<target> DIRS <dir>... [LIBS <lib>...] [INCLUDES <dir>...])
# One static library made of every .cpp in the listed folders (relative to the
# calling CMakeLists), or an interface library when they hold headers only.
# Every folder must exist. Code finds headers by paths relative to the
# INCLUDES roots (by default src/ and platform/), so it writes
# #include "SYMI/ISubSystemMGR.h".
function(vxk_library target)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS;INCLUDES" ${ARGN})
  if(NOT ARG_DIRS)
    message(FATAL_ERROR "${target}: no folders")
  endif()
  if(NOT ARG_INCLUDES)
    set(ARG_INCLUDES ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/platform)
  endif()
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
      message(FATAL_ERROR "${target}: the folder ${CMAKE_CURRENT_SOURCE_DIR}/${dir} does not exist")
    endif()
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${ARG_INCLUDES})
    target_compile_options(${target} PRIVATE ${VXK_WARNINGS})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${ARG_INCLUDES})
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# vxk_component(<name> DIRS <dir>... [USES <component>...] [LIBS <lib>...])
# One component of src/ as the library vxk_<name>: its folder and, where it
# has one, its interface folder. USES names the components (or layers) it
# includes, all of them below it, so that the libraries link along the layers
# and never in a circle (tools/check/check_link_cycles.py proves it).
function(vxk_component name)
  cmake_parse_arguments(ARG "" "" "DIRS;USES;LIBS" ${ARGN})
  list(TRANSFORM ARG_USES PREPEND vxk_)
  vxk_library(vxk_${name} DIRS ${ARG_DIRS} LIBS ${ARG_USES} ${ARG_LIBS})
endfunction()

# vxk_group(<target> <component>...)
# A name for several components that a program or a test links together.
function(vxk_group target)
  list(TRANSFORM ARGN PREPEND vxk_)
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE ${ARGN})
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
                       PROPERTIES ENVIRONMENT "VXK_BUILD_DIR=${PROJECT_BINARY_DIR};SDL_VIDEODRIVER=dummy"
                       DISCOVERY_TIMEOUT 30)
endfunction()

# vxk_sanitize(<list>)
# Builds the whole tree, tests included, with the sanitizers named by
# VXK_SANITIZE: "address,undefined" or "thread" (they cannot be combined).
# Under AddressSanitizer the pools poison their free blocks (os/AddressPoisoning.h).
function(vxk_sanitize value)
  if(value STREQUAL "")
    return()
  endif()
  string(REPLACE "," ";" names "${value}")
  foreach(name IN LISTS names)
    if(NOT name MATCHES "^(address|undefined|thread)$")
      message(FATAL_ERROR "VXK_SANITIZE: unknown sanitizer '${name}' (use address,undefined or thread)")
    endif()
  endforeach()
  if("thread" IN_LIST names AND "address" IN_LIST names)
    message(FATAL_ERROR "VXK_SANITIZE: thread cannot be combined with address")
  endif()
  set(flags -fsanitize=${value} -fno-omit-frame-pointer)
  if("undefined" IN_LIST names)
    # Every finding fails the run instead of printing and going on.
    list(APPEND flags -fno-sanitize-recover=all)
  endif()
  add_compile_options(${flags})
  add_link_options(${flags})
endfunction()
