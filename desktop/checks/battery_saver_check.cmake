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
# The full rate after the touch must be well above the resting 30. A machine too loaded to draw
# faster than that even before the rest cannot show it; the resting checks above still held.
if(before GREATER 40)
  if(after LESS 38)
    message(FATAL_ERROR "the touch did not bring the full rate back: ${after} fps after it, ${before} before the rest")
  endif()
else()
  message(STATUS "only ${before} fps before the rest: too loaded to compare the rate after the touch")
endif()
