# What keeps a cold build (CI: two cores, no compiler cache) short as toys are added. The figures
# behind these choices are in docs/architecture.md, "Build time".

# The standard and fmt headers nearly every file includes are parsed once per target, not once per
# file. OFF builds without them, to check that every file includes what it uses.
option(CALMORA_PCH "Precompile the common standard headers for each target" ON)
set(CALMORA_PCH_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstdlib> <functional> <map> <memory>
  <mutex> <optional> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <fmt/core.h>)
set(CALMORA_TEST_PCH_HEADERS ${CALMORA_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# In unoptimised builds fmt/core.h wraps itself in push_options / optimize("Og") / pop_options.
# Loaded from a precompiled header, GCC 12 does not undo that: every file after it sees
# __OPTIMIZE__ at -O0, and the SSE intrinsics (stb_image's) become inline functions that cannot
# take their immediates. Without the pragmas fmt's code is simply built at -O0 like the rest.
if(CALMORA_PCH)
  add_compile_options("$<$<CONFIG:Debug>:-DFMT_GCC_PRAGMA(arg)=>")
endif()

# Every target's sources are merged into unity batches (below), then given the precompiled
# header. Building one costs about as much as five files that use it, so a target compiled as
# fewer files than that is faster without one.
function(calmora_precompile target)
  calmora_unity(${target})
  if(CALMORA_PCH AND _units GREATER_EQUAL 6)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# Line tables are what a backtrace or a sanitizer report needs; full debug info (`full`, or the
# debug preset) makes every object several times larger and its compile about a fifth slower.
set(CALMORA_DEBUG_INFO "lines" CACHE STRING "Debug info of RelWithDebInfo builds: lines or full")
if(CALMORA_DEBUG_INFO STREQUAL "lines")
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
endif()

# A faster linker when one is installed: mold, else lld. Every test program links the game.
set(CALMORA_LINKER "auto" CACHE STRING "Linker: auto (mold, lld, then the default), or a -fuse-ld name")
if(CALMORA_LINKER STREQUAL "auto")
  include(CheckLinkerFlag)
  foreach(_ld mold lld)
    check_linker_flag(CXX "-fuse-ld=${_ld}" CALMORA_HAVE_LD_${_ld})
    if(CALMORA_HAVE_LD_${_ld})
      set(_linker ${_ld})
      break()
    endif()
  endforeach()
elseif(CALMORA_LINKER)
  set(_linker ${CALMORA_LINKER})
endif()
if(_linker)
  add_link_options("-fuse-ld=${_linker}")
endif()
# mold returns while a child of its own still holds the output open; the test discovery that
# runs each test program straight after its link then failed with "Text file busy".
if(_linker STREQUAL "mold")
  add_link_options("-Wl,--no-fork")
endif()

# Unity builds: the sources of one folder are compiled a few at a time as one merged file, so the
# headers they share are parsed and their inline code generated once per batch rather than once
# per file. Batches never span folders, so a name in an anonymous namespace (or a file-static one)
# must be unique within its folder, not across the project. A folder's files are split into equal
# batches in name order; a new file reshuffles only its own folder.
option(CALMORA_UNITY "Compile each folder's sources in merged batches" ON)
set(CALMORA_UNITY_BATCH 8 CACHE STRING "Most sources of one folder merged into one file")

# Sets _units in the caller to the number of files the target is compiled as.
function(calmora_unity target)
  get_target_property(_src ${target} SOURCES)
  list(FILTER _src INCLUDE REGEX "\\.cpp$")
  list(LENGTH _src _count)
  set(_units ${_count} PARENT_SCOPE)
  if(NOT CALMORA_UNITY)
    return()
  endif()
  set(_dirs "")
  foreach(s IN LISTS _src)
    if(s MATCHES "\\.cpp$")
      get_filename_component(_d "${s}" DIRECTORY)
      list(APPEND _dirs "${_d}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _dirs)
  set(_count 0)
  foreach(d IN LISTS _dirs)
    set(_in "")
    foreach(s IN LISTS _src)
      get_filename_component(_sd "${s}" DIRECTORY)
      if(_sd STREQUAL d AND s MATCHES "\\.cpp$")
        list(APPEND _in "${s}")
      endif()
    endforeach()
    list(SORT _in)
    list(LENGTH _in _n)
    math(EXPR _batches "(${_n} + ${CALMORA_UNITY_BATCH} - 1) / ${CALMORA_UNITY_BATCH}")
    math(EXPR _count "${_count} + ${_batches}")
    file(RELATIVE_PATH _rel "${PROJECT_SOURCE_DIR}" "${d}")
    string(MAKE_C_IDENTIFIER "${_rel}" _slug)
    set(_i 0)
    foreach(s IN LISTS _in)
      math(EXPR _b "${_i} * ${_batches} / ${_n}")
      set_property(SOURCE "${s}" TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP "${_slug}_${_b}")
      math(EXPR _i "${_i} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC takes a merged .cpp for a header and warns when a class there holds a type from its
  # anonymous namespace; in a source file that is fine. Builds with CALMORA_UNITY=OFF still warn.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  set(_units ${_count} PARENT_SCOPE)
endfunction()
