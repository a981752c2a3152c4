# numeri_program(NAME SOURCES a.cpp ... [TESTS a_test.cpp ...] [LIBS lib ...])
# Declares the library NAME_lib (the program object and its procedures), the
# executable NAME built from NAME_main.cpp, and, when testing, NAME_tests.
function(numeri_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;TESTS;LIBS" ${ARGN})
  add_library(${name}_lib STATIC ${ARG_SOURCES})
  target_include_directories(${name}_lib PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_lib PUBLIC comune ${ARG_LIBS})
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}_main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_lib console_entry)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(BUILD_TESTING AND ARG_TESTS)
    numeri_tests(${name}_tests ${ARG_TESTS} LIBS ${name}_lib)
  endif()
endfunction()

# numeri_tests(NAME a_test.cpp ... LIBS lib ...): a GoogleTest binary registered with CTest.
function(numeri_tests name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} numeri_test_support GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 PROPERTIES LABELS unit)
endfunction()

# numeri_script_tests(LABEL LIBRARY): every <LABEL>/*_<LABEL>.sh of the current
# folder becomes the test LABEL.<name>, run with the built programs in BIN and
# the folder's shared helpers (LIBRARY) in <LABEL uppercased>_LIB.
function(numeri_script_tests label library)
  string(TOUPPER ${label} prefix)
  file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_${label}.sh)
  foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME ${label}.${name} COMMAND bash ${script})
    set_tests_properties(${label}.${name} PROPERTIES
      LABELS ${label}
      TIMEOUT 120
      ENVIRONMENT "BIN=${NUMERI_BIN_DIR};${prefix}_LIB=${CMAKE_CURRENT_SOURCE_DIR}/${library}")
  endforeach()
endfunction()
