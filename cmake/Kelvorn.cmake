# ke_module(<name> [DEPS ...] [PRIVATE_DEPS ...])
# One static library per engine folder; each folder globs its own sources so
# parallel work never edits a shared list.
function(ke_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _srcs)
    set(_srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  # Components register themselves from static objects that no code names
  # (templates build them by type name), so every module archive is linked
  # whole: consumers link ke_<name>, which brings every object of the parts.
  add_library(ke_${name}_parts STATIC ${_srcs})
  target_include_directories(ke_${name}_parts PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(ke_${name}_parts PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  add_library(ke_${name} INTERFACE)
  target_link_libraries(ke_${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,ke_${name}_parts>")
endfunction()

# ke_test_suite(<dir>): one GoogleTest executable per test folder.
function(ke_test_suite dir)
  file(GLOB _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  file(RELATIVE_PATH _rel ${CMAKE_CURRENT_SOURCE_DIR} ${dir})
  string(REPLACE "/" "_" _name "test_${_rel}")
  add_executable(${_name} ${_srcs})
  target_link_libraries(${_name} PRIVATE ke_test_support ${ARGN})
  gtest_discover_tests(${_name}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "KELVORN_ASSETS=${KE_ASSETS_DIR}")
endfunction()
