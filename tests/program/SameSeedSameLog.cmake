# Two simulated runs of the program with the same seed and the same start of the clock, each in a
# fresh data folder, must print the same log: the frame at which the main scene opens, every draw
# and every block broken. The clock starts two minutes before day breaks, so the switch from night
# to day falls inside the run (a run started at the wall clock's now drew differently by day and
# by night).
# Run by CTest: cmake -DPROGRAM=<tunnelwight> -DWORK=<folder> -P SameSeedSameLog.cmake
foreach(run 1 2)
  file(REMOVE_RECURSE "${WORK}/run${run}")
  execute_process(
    COMMAND "${PROGRAM}" --headless --seconds 300 --gear 5 --seed 20240601 --start-time 2026-03-14T05:58:00Z
            --data-dir "${WORK}/run${run}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} failed (${rc}):\n${out}${err}")
  endif()
  set(log${run} "${out}${err}")
endforeach()
if(NOT log1 STREQUAL log2)
  message(FATAL_ERROR "the same seed printed two logs:\n--- first\n${log1}--- second\n${log2}")
endif()
if(NOT log1 MATCHES " [1-9][0-9]* blocks broken")
  message(FATAL_ERROR "the run broke no block, so its log shows no draw:\n${log1}")
endif()
file(REMOVE_RECURSE "${WORK}")
