# Runs the battery saver's script in a window on a virtual display (xvfb-run), so the frame
# loop paces as it does on a desktop. Full rate is capped at 60 so the drop is measurable.
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message(FATAL_ERROR "xvfb-run is missing: scripts/test installs the xvfb package")
endif()
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${XVFB_RUN}" -a -s "-screen 0 640x640x24" "${CALMORA}" --size 270x480 --fps 60 --ads fill=0
                        --fast-start --data-dir "${OUT}/data" --script "${CHECKS}/battery_saver.txt"
                        --report "${OUT}/report.json"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "battery_saver.txt exited ${rc}:\n${out}${err}")
endif()
file(READ "${OUT}/report.json" report)
string(JSON resting GET "${report}" state pacing restingFrames)
string(JSON drawn GET "${report}" state pacing framesDrawn)
string(JSON before GET "${report}" state pacing fpsBeforeRest)
string(JSON after GET "${report}" state pacing fpsSinceWake)
message(STATUS "frames drawn ${drawn}, ${resting} of them resting; ${before} fps before the rest, ${after} after")
# The rates are figures, not checks: on a loaded machine the full rate itself falls below 30
# and swings within a run, so only the resting side (at most 31 while resting) and the wake
# (no longer resting the frame the touch lands) are held, in the script.
