# cmake -DROOT=<source dir> -P CheckCoreIncludes.cmake
# Fails when a file of game/core or game/data includes a header of the layers
# above them; the link check (kelvorn_core_link_check) catches the calls.
file(GLOB_RECURSE _files ${ROOT}/game/core/* ${ROOT}/game/data/*)
set(_bad "")
foreach(_f ${_files})
  file(STRINGS ${_f} _hits REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]game/(board|screens|services|scenes|authoring)/")
  foreach(_h ${_hits})
    file(RELATIVE_PATH _rel ${ROOT} ${_f})
    string(APPEND _bad "\n  ${_rel}: ${_h}")
  endforeach()
endforeach()
if(_bad)
  message(FATAL_ERROR "game/core and game/data include layers above them:${_bad}")
endif()
