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

# Building a precompiled header costs about as much as five files that use it, so a target with
# fewer sources than that compiles faster without one.
function(calmora_precompile target)
  get_target_property(_src ${target} SOURCES)
  list(LENGTH _src _n)
  if(CALMORA_PCH AND _n GREATER_EQUAL 6)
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
      add_link_options("-fuse-ld=${_ld}")
      break()
    endif()
  endforeach()
elseif(CALMORA_LINKER)
  add_link_options("-fuse-ld=${CALMORA_LINKER}")
endif()
