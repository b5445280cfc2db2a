# Runs calmora headless with scripts and checks exit codes, messages and the report.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")

# Generous: sanitizer builds running beside many other tests play the longer scripts slowly.
function(run_calmora rc_var out_var)
  execute_process(COMMAND "${CALMORA}" --headless --data-dir "${OUT}/data" ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 400)
  set(${rc_var} "${rc}" PARENT_SCOPE)
  set(${out_var} "${out}${err}" PARENT_SCOPE)
endfunction()

# A passing script exits 0 and the report counts its frames: 30 + 2 (tap) + 8 (swipe) + 4.
run_calmora(rc out --script "${CHECKS}/pass.txt" --report "${OUT}/pass.json")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pass.txt exited ${rc}:\n${out}")
endif()
file(READ "${OUT}/pass.json" report)
string(JSON frames GET "${report}" frames)
string(JSON game GET "${report}" gameTime)
string(JSON warnings TYPE "${report}" warnings)
string(JSON state TYPE "${report}" state)
if(NOT frames EQUAL 44 OR NOT warnings STREQUAL "ARRAY" OR NOT state STREQUAL "OBJECT")
  message(FATAL_ERROR "unexpected report:\n${report}")
endif()
if(game LESS 0.73 OR game GREATER 0.74)
  message(FATAL_ERROR "gameTime ${game} is not 44 frames at 60 fps")
endif()

# A failed expectation exits 1 and names the line.
run_calmora(rc out --script "${CHECKS}/fail.txt" --report "${OUT}/fail.json")
if(NOT rc EQUAL 1 OR NOT out MATCHES "fail.txt:3: expect-log: no log line contains 'a line nobody writes'")
  message(FATAL_ERROR "fail.txt: exit ${rc}, output:\n${out}")
endif()
file(READ "${OUT}/fail.json" report)
string(JSON frames GET "${report}" frames)
string(JSON first GET "${report}" warnings 0)
if(NOT frames EQUAL 8 OR NOT first MATCHES "fail.txt:3")
  message(FATAL_ERROR "fail.json should stop at line 3 and list the error:\n${report}")
endif()

# Without a script, --frames decides; an unknown option is a usage error.
run_calmora(rc out --frames 10 --fps 20 --report "${OUT}/frames.json")
file(READ "${OUT}/frames.json" report)
string(JSON frames GET "${report}" frames)
string(JSON real GET "${report}" realTime)
if(NOT rc EQUAL 0 OR NOT frames EQUAL 10 OR real LESS 0.49 OR real GREATER 0.51)
  message(FATAL_ERROR "--frames 10 --fps 20: exit ${rc}, report:\n${report}")
endif()
run_calmora(rc out --no-such-option)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "an unknown option exited ${rc}")
endif()
# The hub starts: online the menu opens within 12 s; offline the no-connection popup stays.
function(check_hub_start name expect_open)
  file(REMOVE_RECURSE "${OUT}/data")
  run_calmora(rc out --script "${CHECKS}/hub_start.txt" --report "${OUT}/${name}.json" ${ARGN})
  file(READ "${OUT}/${name}.json" report)
  string(JSON home GET "${report}" state hub isHome)
  string(JSON status GET "${report}" state hub status)
  string(JSON popups GET "${report}" state hub popups)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "LoadingFirstOpen" OR NOT home)
    message(FATAL_ERROR "${name}: exit ${rc}, report:\n${report}\n${out}")
  endif()
  if(expect_open)
    if(NOT out MATCHES "Co Internet" OR NOT out MATCHES "Open Game Call" OR NOT status STREQUAL "Open Game")
      message(FATAL_ERROR "${name}: the menu did not open, report:\n${report}")
    endif()
  elseif(NOT out MATCHES "Khong Internet" OR out MATCHES "Open Game Call" OR NOT popups MATCHES "PopupNoConnection")
    message(FATAL_ERROR "${name}: offline start, report:\n${report}")
  endif()
endfunction()
check_hub_start(hub_online TRUE)
check_hub_start(hub_offline FALSE --services none)

# The in-house ads: the emulator's campaign fills the store, the icon shows in the menu, the
# full-screen picture opens its target and the watched video pays.
file(REMOVE_RECURSE "${OUT}/data")
run_calmora(rc out --fast-start --script "${CHECKS}/../../docs/scripts/inhouse.txt" --report "${OUT}/inhouse.json")
file(READ "${OUT}/inhouse.json" report)
string(JSON icon GET "${report}" state inhouse icon)
string(JSON rewards GET "${report}" state inhouse rewards)
string(JSON video GET "${report}" state inhouse store VideoAdPortrait)
if(NOT rc EQUAL 0 OR NOT icon OR NOT rewards EQUAL 1 OR NOT video STREQUAL "calmora_video_portrait.png"
   OR NOT out MATCHES "Open URL[^\n]*https://calmora.app/more-toys")
  message(FATAL_ERROR "inhouse.txt: exit ${rc}, report:\n${report}\n${out}")
endif()

# The ad flows through the script commands, with the test ads waiting to be closed.
file(REMOVE_RECURSE "${OUT}/data")
run_calmora(rc out --script "${CHECKS}/ads_flows.txt" --report "${OUT}/ads.json" --ads close=off
            --config "ConfigAds=${CHECKS}/config_ads_no_wait.json")
file(READ "${OUT}/ads.json" report)
string(JSON shown GET "${report}" state ads shown)
string(JSON rewards GET "${report}" state ads rewards)
string(JSON design GET "${report}" state toy design)
string(REGEX MATCHALL "\"interstitial\"" inters "${shown}")
list(LENGTH inters inter_count)
if(NOT rc EQUAL 0 OR NOT shown MATCHES "\"appopen\"" OR NOT inter_count EQUAL 2 OR NOT rewards EQUAL 1
   OR NOT design EQUAL 2 OR NOT out MATCHES "model_POPIT")
  message(FATAL_ERROR "ads_flows.txt: exit ${rc}, shown ${shown}, rewards ${rewards}, design ${design}\n${out}")
endif()

# The gallery's modes: the registered toys with their names, and a contact sheet of shots (a
# missing shot keeps its cell); no lines at all is an error.
execute_process(COMMAND "${CALMORA}" --list-toys RESULT_VARIABLE rc OUTPUT_VARIABLE toys ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT toys MATCHES "(^|\n)POPIT\tPop It\n" OR NOT toys MATCHES "(^|\n)TILEMATCH\tTile Match\n")
  message(FATAL_ERROR "--list-toys: exit ${rc}:\n${toys}${err}")
endif()
file(WRITE "${OUT}/shots.txt" "POPIT ${CHECKS}/../../docs/screenshots/popit.png\nSPIN ${OUT}/no-such-shot.png\n")
file(REMOVE "${OUT}/sheet.png")
execute_process(COMMAND "${CALMORA}" --contact-sheet "${OUT}/sheet.png" INPUT_FILE "${OUT}/shots.txt"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(SIZE "${OUT}/sheet.png" sheet_size)
if(NOT rc EQUAL 0 OR sheet_size LESS 1000)
  message(FATAL_ERROR "--contact-sheet: exit ${rc}, ${sheet_size} bytes:\n${out}${err}")
endif()
file(WRITE "${OUT}/empty.txt" "")
execute_process(COMMAND "${CALMORA}" --contact-sheet "${OUT}/empty.png" INPUT_FILE "${OUT}/empty.txt"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR EXISTS "${OUT}/empty.png")
  message(FATAL_ERROR "--contact-sheet without lines: exit ${rc}\n${out}${err}")
endif()

message(STATUS "calmora headless checks passed")
