# What keeps the build short: sources compiled in small unity batches, a fast
# linker where one is installed, and precompiled headers on request.

# Unity batches: a few sources of a target compiled as one unit, so that the
# Qt and test headers are parsed, and their inline code generated, once a
# batch. It halves the compile. A small batch keeps a rebuild after a change
# small. Local names of a source must differ from those of the others in its
# target (test files keep theirs in a namespace named after the file).
set(VELLACOR_UNITY_BATCH 8 CACHE STRING "Sources per unity batch; 0 compiles each source on its own")

# Precompiled headers, off by default: with GCC the precompiled Qt headers take
# 160 to 260 MB, and loading them into every unit costs about the system time
# that skipping the parse saves; measured over a whole unity build, no gain.
option(VELLACOR_PRECOMPILED_HEADERS "Compile the common Qt and test headers once (cmake/pch)" OFF)

# The host target of one precompiled header of cmake/pch, built with the given libraries.
function(vellacor_pch_host name)
  if(VELLACOR_PRECOMPILED_HEADERS)
    add_library(vellacor_pch_${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/host.cpp)
    target_link_libraries(vellacor_pch_${name} PRIVATE ${ARGN})
    target_precompile_headers(vellacor_pch_${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${name}.h)
  endif()
endfunction()

# Compiles a target in unity batches, reusing the precompiled header named (widgets or tests).
function(vellacor_fast_compile target pch)
  if(VELLACOR_UNITY_BATCH GREATER 0)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VELLACOR_UNITY_BATCH})
  endif()
  if(VELLACOR_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM vellacor_pch_${pch})
  endif()
endfunction()

# The linker: mold where it is installed, else lld, else the compiler's own.
option(VELLACOR_FAST_LINKER "Link with mold or lld where one is installed" ON)
if(VELLACOR_FAST_LINKER)
  include(CheckLinkerFlag)
  foreach(linker mold lld)
    check_linker_flag(CXX -fuse-ld=${linker} VELLACOR_HAVE_${linker})
    if(VELLACOR_HAVE_${linker})
      add_link_options(-fuse-ld=${linker})
      break()
    endif()
  endforeach()
endif()
