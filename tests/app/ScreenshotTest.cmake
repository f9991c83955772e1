# Runs the game binary once for a screenshot and once for a few frames, each
# with a fresh data folder, and checks what they leave behind.
#   cmake -DAPP=<kelvorn> -DWORK=<scratch folder> -P ScreenshotTest.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data" "${WORK}/frames")

execute_process(COMMAND "${APP}" --data-dir "${WORK}/data" --screenshot "${WORK}/shot.png" --after 0.5
                RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--screenshot exited with ${rc}")
endif()
if(NOT EXISTS "${WORK}/shot.png")
  message(FATAL_ERROR "no screenshot was written")
endif()
file(READ "${WORK}/shot.png" magic LIMIT 8 HEX)
if(NOT magic STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "the screenshot is not a PNG (${magic})")
endif()
file(SIZE "${WORK}/shot.png" size)
if(size LESS 20000)
  message(FATAL_ERROR "the screenshot is suspiciously small (${size} bytes)")
endif()
if(NOT EXISTS "${WORK}/data/prefs.db")
  message(FATAL_ERROR "the player's store was not opened in --data-dir")
endif()

# A bounded run goes through the frame loop (the test runs SDL's dummy video
# driver, so no display and no GPU driver is needed).
execute_process(COMMAND "${APP}" --data-dir "${WORK}/frames" --frames 3 RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--frames 3 exited with ${rc}")
endif()

execute_process(COMMAND "${APP}" --after RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET TIMEOUT 60)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "a malformed command line exited with ${rc}, not 2")
endif()
message(STATUS "1 passed, 0 failed")
