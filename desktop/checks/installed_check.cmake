# Runs an installed calmora and calmora-services from a folder of their own, the way a player
# starts them: both must work, find their files under PREFIX, and log no path of the sources.
#   -DPREFIX=<the install prefix, holding bin/ and share/>  -DSOURCE=<source tree>
#   -DVERSION=<expected version>  [-DBUILD=<build tree to install into PREFIX first>]
# PREFIX and the scratch folder beside it must lie outside the source tree.
if(BUILD)
  file(REMOVE_RECURSE "${PREFIX}")
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install ${BUILD} failed:\n${err}")
  endif()
endif()
set(OUT "${PREFIX}.run")
file(REMOVE_RECURSE "${OUT}/elsewhere")
file(MAKE_DIRECTORY "${OUT}/elsewhere")

function(run_installed name)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${OUT}/elsewhere"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name} exited ${rc}:\n${out}${err}")
  endif()
  string(FIND "${out}${err}" "${SOURCE}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${name} names the source tree ${SOURCE}:\n${out}${err}")
  endif()
  set(log "${out}${err}" PARENT_SCOPE)
endfunction()

run_installed("calmora --headless" "${PREFIX}/bin/calmora" --headless --frames 120
              --data-dir "${OUT}/elsewhere/data" --report "${OUT}/elsewhere/report.json")
if(NOT log MATCHES "documents from ${PREFIX}/share/calmora/services/documents")
  message(FATAL_ERROR "calmora did not serve the installed documents:\n${log}")
endif()
file(READ "${OUT}/elsewhere/report.json" report)
string(JSON frames GET "${report}" frames)
if(NOT frames EQUAL 120)
  message(FATAL_ERROR "calmora ran ${frames} frames, not 120")
endif()
run_installed("calmora-services --help" "${PREFIX}/bin/calmora-services" --help)
foreach(program calmora calmora-services)
  run_installed("${program} --version" "${PREFIX}/bin/${program}" --version)
  if(NOT log STREQUAL "${program} ${VERSION}\n")
    message(FATAL_ERROR "${program} --version printed '${log}', not the version ${VERSION}")
  endif()
endforeach()
foreach(f applications/calmora.desktop icons/hicolor/48x48/apps/calmora.png icons/hicolor/512x512/apps/calmora.png
          doc/calmora/LICENSE doc/calmora/README.md)
  if(NOT EXISTS "${PREFIX}/share/${f}")
    message(FATAL_ERROR "not installed: share/${f}")
  endif()
endforeach()
if(BUILD)
  file(REMOVE_RECURSE "${PREFIX}" "${OUT}")
endif()
