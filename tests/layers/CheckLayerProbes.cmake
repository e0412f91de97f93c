# The LayerBoundary test (cmake -P): builds every layer probe in one ninja
# run that goes on past failures, then checks each probe's outcome in the
# run's output: a FAIL probe must fail on its own header, not found; a PASS
# probe must not fail. Prints one line a probe and fails naming the wrong ones.
# Input: BUILD_DIR, the build folder; PROBE_LIST, the probes written by
# LayerTests.cmake ("name|expect|header" entries in PROBES).

include(${PROBE_LIST})

set(targets)
foreach(probe ${PROBES})
  string(REPLACE "|" ";" fields "${probe}")
  list(GET fields 0 name)
  list(APPEND targets layer_probe_${name})
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} -j 4 --target ${targets} -- -k 0
  OUTPUT_VARIABLE output ERROR_VARIABLE output)

set(wrong)
foreach(probe ${PROBES})
  string(REPLACE "|" ";" fields "${probe}")
  list(GET fields 0 name)
  list(GET fields 1 expect)
  list(GET fields 2 header)
  string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" header_re "${header}")
  set(failed FALSE)
  if(output MATCHES "FAILED: [^\n]*layer_probe_${name}\\.dir/")
    set(failed TRUE)
  endif()
  # GCC: "X.cpp:1:10: fatal error: QN/Util/QNLog.h: No such file or directory",
  # clang: "X.cpp:1:10: fatal error: 'QN/Util/QNLog.h' file not found".
  set(not_found FALSE)
  if(output MATCHES "${name}\\.cpp:[0-9]+:[0-9]+: fatal error: '?${header_re}'?(: No such file or directory| file not found)")
    set(not_found TRUE)
  endif()
  file(GLOB_RECURSE object ${BUILD_DIR}/CMakeFiles/layer_probe_${name}.dir/*.o)
  if(expect STREQUAL "FAIL" AND failed AND not_found)
    message(STATUS "${name}: ${header} is out of sight, as it must be")
  elseif(expect STREQUAL "PASS" AND NOT failed AND object)
    message(STATUS "${name}: ${header} compiles, as it must")
  elseif(failed AND expect STREQUAL "FAIL")
    list(APPEND wrong "${name} (fails to compile, but not for want of ${header})")
  elseif(failed)
    list(APPEND wrong "${name} (${header} fails to compile, but this layer must see it)")
  elseif(object)
    list(APPEND wrong "${name} (${header} compiles, but this layer must not see it)")
  else()
    list(APPEND wrong "${name} (not built: see the build's output above)")
  endif()
endforeach()

if(wrong)
  list(JOIN wrong "\n  " report)
  message("${output}")
  message(FATAL_ERROR "layer probes with the wrong outcome:\n  ${report}")
endif()
