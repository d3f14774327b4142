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

# vxk_test(<target> SOURCES <file>... LIBS <lib>... [COST <seconds>] [APART] [REALTIME])
# A GoogleTest program registered with CTest test by test. COST, the seconds
# a test of the program takes about, lets the long ones start first when the
# suite runs in parallel (ctest orders by it until it has timed a run of its
# own, which a fresh build folder has not). APART sets its tests apart:
# their program must keep up with real time at full speed and would miss its
# deadlines beside the rest of the suite, so they run in a phase of their
# own after it, a few at a time and nothing else beside them
# (tools/check/run-suite.sh; a plain ctest runs them with the rest). REALTIME
# says that they run the real program, which keeps up with the wall clock,
# so the machine's other load can hold them up; only these may pass on a
# retry (tools/check/passed-on-retry.sh). A test has one label (the
# discovered tests' properties cannot carry a list): "realtime", "apart", or
# "realtime-apart" for both; a label ending in "apart" sets it apart.
function(vxk_test target)
  cmake_parse_arguments(ARG "APART;REALTIME" "COST" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_COST)
    set(ARG_COST 0)
  endif()
  set(labels "")
  if(ARG_REALTIME AND ARG_APART)
    set(labels realtime-apart)
  elseif(ARG_REALTIME)
    set(labels realtime)
  elseif(ARG_APART)
    set(labels apart)
  endif()
  add_executable(${target} ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY VXK_TEST_PROGRAMS ${target})
  target_compile_options(${target} PRIVATE ${VXK_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} vxk_testsupport GTest::gtest GTest::gtest_main)
  if(VXK_HAVE_LLD)
    target_link_options(${target} PRIVATE -fuse-ld=lld)
  endif()
  # Value-parameterised tests are named by their index, so that a result
  # line stays short (the values are byte dumps). A test that makes no
  # settings store of its own (a folder of its own as XDG_CONFIG_HOME, as
  # the program runs and the in-process program tests do) finds none: the
  # folder named here cannot exist, so no test reads or writes the user's
  # ~/.config. The environment comes with the command that starts the test
  # (`cmake -E env`, the program's launcher for its discovery and its
  # tests): the discovery hands a property's list on element by element,
  # so an ENVIRONMENT property of several entries would keep only its first.
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;VXK_BUILD_DIR=${PROJECT_BINARY_DIR};SDL_VIDEODRIVER=dummy;XDG_CONFIG_HOME=/dev/null/no-settings")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                       PROPERTIES COST ${ARG_COST}
                                  LABELS "${labels}"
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

# vxk_use_ccache()
# Compiles through ccache when it is installed and no other launcher is set,
# so that a build folder reuses what another one (or a clean rebuild) already
# compiled. ccache is never required.
macro(vxk_use_ccache)
  if(NOT CMAKE_CXX_COMPILER_LAUNCHER AND NOT CMAKE_C_COMPILER_LAUNCHER)
    find_program(VXK_CCACHE ccache)
    if(VXK_CCACHE)
      set(CMAKE_CXX_COMPILER_LAUNCHER ${VXK_CCACHE})
      set(CMAKE_C_COMPILER_LAUNCHER ${VXK_CCACHE})
    endif()
  endif()
endmacro()

# vxk_unity_build(<on> <batch size>)
# Every library and program made after this call compiles its sources in
# batches of <batch size> (CMake's unity build): the common headers are read
# once a batch instead of once a source. vxk_unity_batches() sorts the
# sources into batches whose names do not clash. The layering check
# reads the sources themselves, so a batch never hides an include across the
# layers; the sanitizer builds (tools/check/sanitize.sh) compile source by
# source and catch a source that leans on an include of its neighbour.
macro(vxk_unity_build on batch_size)
  set(CMAKE_UNITY_BUILD ${on})
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${batch_size})
endmacro()

# vxk_all_targets(<variable>)
# Every target the tree's CMakeLists files make, folder by folder from the top.
function(vxk_all_targets variable)
  set(directories ${PROJECT_SOURCE_DIR})
  set(found "")
  while(directories)
    list(POP_FRONT directories directory)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    list(APPEND directories ${subdirectories})
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND found ${targets})
  endwhile()
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# vxk_unity_batches()
# Called once at the end of the top-level CMakeLists: sorts the sources of
# each unity target into batches of at most VXK_UNITY_BATCH_SIZE whose
# file-local names (each component's `kSource`, a helper in an anonymous
# namespace) meet no name of another source of the batch nor of a header
# another includes; a source keeps its own unit when such a name meets a
# header it includes itself, when another target of its folder compiles it
# too, or when a class of it uses a type of its anonymous namespace
# (cmake/unity_apart.py sorts them). New sources need nothing: the
# configuration that a new file starts sorts them.
function(vxk_unity_batches)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(listing "")
  vxk_all_targets(targets)
  foreach(target IN LISTS targets)
    get_target_property(unity ${target} UNITY_BUILD)
    get_target_property(type ${target} TYPE)
    if(NOT unity OR type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    # Sources without a batch compile on their own.
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\.(cpp|cc|cxx)$" AND NOT source MATCHES "^\\$<")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
        string(APPEND listing "${target}\t${source_dir}\t${path}\n")
      endif()
    endforeach()
  endforeach()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${PROJECT_SOURCE_DIR}/cmake/unity_apart.py)
  set(listing_file ${PROJECT_BINARY_DIR}/unity_sources.txt)
  file(WRITE ${listing_file} "${listing}")
  execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/unity_apart.py ${listing_file}
                          ${PROJECT_SOURCE_DIR} ${CMAKE_UNITY_BUILD_BATCH_SIZE}
                  OUTPUT_VARIABLE sorted RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake/unity_apart.py failed (${result})")
  endif()
  # One "<target>\t<source>\t<batch>" a line; the property belongs to the
  # folder of the target that compiles the source.
  string(REPLACE "\n" ";" sorted "${sorted}")
  foreach(entry IN LISTS sorted)
    if(entry MATCHES "^([^\t]+)\t([^\t]+)\t(.+)$")
      set_source_files_properties(${CMAKE_MATCH_2} TARGET_DIRECTORY ${CMAKE_MATCH_1}
                                  PROPERTIES UNITY_GROUP ${CMAKE_MATCH_3})
    endif()
  endforeach()
endfunction()

# vxk_precompile_headers()
# Called once at the end of the top-level CMakeLists when
# VXK_PRECOMPILE_HEADERS is on: the standard headers our sources include most
# are compiled once, as a precompiled header that every library and program
# shares (they are most of what a unit reads); only position-independent code
# (the window module and what it links) makes one of its own. Every unit then
# sees them whether it includes them or not, so only a build that is there to
# be cheap uses it (the fuzz build of CI, tools/fuzz/run.sh --ci-build); the
# plain and the sanitizer builds still catch a missing include.
function(vxk_precompile_headers)
  set(headers algorithm array atomic cmath cstddef cstdint cstdio cstring deque functional iterator
              limits list map memory mutex optional set span string string_view utility variant vector)
  list(TRANSFORM headers PREPEND "$<$<COMPILE_LANGUAGE:CXX>:<")
  list(TRANSFORM headers APPEND ">>")
  add_library(vxk_precompiled STATIC ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_precompile_headers(vxk_precompiled PRIVATE ${headers})
  vxk_all_targets(targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$" OR target STREQUAL "vxk_precompiled")
      continue()
    endif()
    get_target_property(pic ${target} POSITION_INDEPENDENT_CODE)
    set(own FALSE)
    if(pic OR type STREQUAL "MODULE_LIBRARY")
      set(own TRUE)
    endif()
    vxk_reuse_precompiled_headers(${target} vxk_precompiled ${own} ${headers})
  endforeach()
endfunction()

# vxk_reuse_precompiled_headers(<target> <shared> <own> <header>...)
# <target> uses the precompiled header of <shared>, or, when <own> is true
# (its flags differ), compiles the headers into one of its own; a target
# that has one already (a test program, which shares GoogleTest's) keeps it.
function(vxk_reuse_precompiled_headers target shared own)
  get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  get_target_property(existing ${target} PRECOMPILE_HEADERS)
  if(reused OR existing)
    return()
  elseif(own)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  else()
    target_precompile_headers(${target} REUSE_FROM ${shared})
  endif()
endfunction()

# vxk_precompile_test_headers()
# Called once at the end of the top-level CMakeLists of a unity build (when
# VXK_PRECOMPILE_TEST_HEADERS is on): GoogleTest's header, which every test
# source includes and which is most of what a test unit of its own reads, is
# compiled once into a precompiled header that every test program made by
# vxk_test shares. Only the test programs see it whether they include it or
# not; the libraries and the programs keep their includes checked, and the
# sanitizer builds compile the tests source by source without it. ccache
# serves compiles that use a precompiled header only with the sloppiness
# pch_defines,time_macros (the header defines no macro a test reads, and no
# test uses __TIME__ or __DATE__), which the test programs' compiles get.
function(vxk_precompile_test_headers)
  get_property(programs GLOBAL PROPERTY VXK_TEST_PROGRAMS)
  if(NOT programs)
    return()
  endif()
  set(headers "$<$<COMPILE_LANGUAGE:CXX>:<gtest/gtest.h>>")
  add_library(vxk_test_precompiled STATIC ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_compile_options(vxk_test_precompiled PRIVATE ${VXK_WARNINGS})
  target_link_libraries(vxk_test_precompiled PRIVATE GTest::gtest)
  target_precompile_headers(vxk_test_precompiled PRIVATE ${headers})
  set(targets vxk_test_precompiled ${programs})
  if(CMAKE_CXX_COMPILER_LAUNCHER STREQUAL VXK_CCACHE)
    set_target_properties(${targets} PROPERTIES CXX_COMPILER_LAUNCHER
                          "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros;${VXK_CCACHE}")
  endif()
  foreach(target IN LISTS programs)
    # SDL's flags (-D_REENTRANT) make the shared header unusable.
    get_target_property(libs ${target} LINK_LIBRARIES)
    set(own FALSE)
    if("vxk_sdlwindow_core" IN_LIST libs)
      set(own TRUE)
    endif()
    vxk_reuse_precompiled_headers(${target} vxk_test_precompiled ${own} ${headers})
  endforeach()
endfunction()
