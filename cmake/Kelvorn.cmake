# ke_module(<name> [DEPS ...] [PRIVATE_DEPS ...])
# One static library per engine folder; each folder globs its own sources so
# parallel work never edits a shared list.
function(ke_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _srcs)
    set(_srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(ke_${name} STATIC ${_srcs})
  target_include_directories(ke_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(ke_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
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
