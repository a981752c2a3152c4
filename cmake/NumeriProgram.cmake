# numeri_program(NAME [MENU "line"] [PRIME_FILE] [MAIN file.cpp] SOURCES a.cpp ...
#                [TESTS a_test.cpp ...] [LIBS lib ...])
# Declares the library NAME_lib (the program object and its procedures), the
# executable NAME (native builds only), and, when testing, NAME_tests. The
# program object is the class Name of NAME.h; the executable's main hands it
# to the native entry, unless MAIN gives a main of its own.
# MENU makes NAME one of the suite's programs, offered by the launcher with
# that line; the suite's order is the order of these declarations.
# PRIME_FILE: the program reads numprimi.fil (noted in the target property
# NUMERI_PRIME_FILE of NAME).
# The program's folder holds its manual page, NAME.man (see man/).
set(NUMERI_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
function(numeri_program name)
  cmake_parse_arguments(ARG "PRIME_FILE" "MENU;MAIN" "SOURCES;TESTS;LIBS" ${ARGN})
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}.man)
    message(FATAL_ERROR "The program ${name} has no manual page: write ${CMAKE_CURRENT_SOURCE_DIR}/${name}.man "
                        "(its own sections in Italian and English, as the other programs' pages)")
  endif()
  add_library(${name}_lib STATIC ${ARG_SOURCES})
  set_property(GLOBAL PROPERTY NUMERI_FOLDER_${name} ${CMAKE_CURRENT_SOURCE_DIR})
  target_include_directories(${name}_lib PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_lib PUBLIC comune ${ARG_LIBS})
  set(prime_file)
  if(ARG_PRIME_FILE)
    set(prime_file PRIME_FILE)
  endif()
  # The browser edition links every program library into one module (web/).
  if(NOT EMSCRIPTEN)
    if(ARG_MAIN)
      set(main ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_MAIN})
    else()
      set(main ${CMAKE_CURRENT_BINARY_DIR}/${name}_main.cpp)
      numeri_program_class(class ${name})
      configure_file(${NUMERI_CMAKE_DIR}/program_main.cpp.in ${main} @ONLY)
    endif()
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${name}_lib console_entry)
    install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(ARG_PRIME_FILE)
      # A build tree runs as it is: the file is made before the program.
      add_dependencies(${name} numprimi)
      set_target_properties(${name} PROPERTIES NUMERI_PRIME_FILE ON)
    endif()
  endif()
  if(DEFINED ARG_MENU)
    set_property(GLOBAL APPEND PROPERTY NUMERI_SUITE_PROGRAMS ${name})
    set_property(GLOBAL PROPERTY NUMERI_MENU_LINE_${name} "${ARG_MENU}")
  endif()
  if(BUILD_TESTING AND ARG_TESTS)
    numeri_tests(${name}_tests ${ARG_TESTS} ${prime_file} LIBS ${name}_lib)
  endif()
endfunction()

# numeri_program_class(VAR NAME): the class of the program object NAME, its
# name with a capital initial (fattori: Fattori).
function(numeri_program_class var name)
  string(SUBSTRING ${name} 0 1 initial)
  string(TOUPPER ${initial} initial)
  string(SUBSTRING ${name} 1 -1 rest)
  set(${var} ${initial}${rest} PARENT_SCOPE)
endfunction()

# numeri_suite_programs(VAR): the suite's programs, in the launcher's order.
function(numeri_suite_programs var)
  get_property(programs GLOBAL PROPERTY NUMERI_SUITE_PROGRAMS)
  set(${var} ${programs} PARENT_SCOPE)
endfunction()

# numeri_menu_line(VAR NAME): the line the launcher shows for the program NAME.
function(numeri_menu_line var name)
  get_property(line GLOBAL PROPERTY NUMERI_MENU_LINE_${name})
  set(${var} "${line}" PARENT_SCOPE)
endfunction()

# numeri_program_folder(VAR NAME): the source folder that declared the program NAME.
function(numeri_program_folder var name)
  get_property(folder GLOBAL PROPERTY NUMERI_FOLDER_${name})
  set(${var} ${folder} PARENT_SCOPE)
endfunction()

# numeri_write_program_list(): the suite's programs, one name a line, in
# <build>/suite_programs.txt, for the scripts (./run, the install and pipe tests).
function(numeri_write_program_list)
  numeri_suite_programs(programs)
  list(JOIN programs "\n" lines)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/suite_programs.txt CONTENT "${lines}\n" @ONLY)
endfunction()

# numeri_reads_prime_file(TARGET): TARGET runs in the build tree and reads the
# numprimi.fil made there, from the folder NUMERI_BIN_DIR.
function(numeri_reads_prime_file target)
  add_dependencies(${target} numprimi)
  target_compile_definitions(${target} PRIVATE NUMERI_BIN_DIR="${NUMERI_BIN_DIR}")
endfunction()

# numeri_tests(NAME a_test.cpp ... [PRIME_FILE] LIBS lib ...): a GoogleTest
# binary registered with CTest; PRIME_FILE when its tests read numprimi.fil.
function(numeri_tests name)
  cmake_parse_arguments(ARG "PRIME_FILE" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} numeri_test_support GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(ARG_PRIME_FILE)
    numeri_reads_prime_file(${name})
  endif()
  # Parameterized cases name themselves; their values stay out of the CTest names.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 NO_PRETTY_VALUES PROPERTIES LABELS unit)
endfunction()

# numeri_script_tests(LABEL LIBRARY): every <LABEL>/*_<LABEL>.sh of the current
# folder becomes the test LABEL.<name>, run with the built programs in BIN and
# the folder's shared helpers (LIBRARY) in <LABEL uppercased>_LIB, in a UTF-8
# locale (a test that wants another one sets it).
function(numeri_script_tests label library)
  string(TOUPPER ${label} prefix)
  file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_${label}.sh)
  foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME ${label}.${name} COMMAND bash ${script})
    set_tests_properties(${label}.${name} PROPERTIES
      LABELS ${label}
      TIMEOUT 120
      SKIP_RETURN_CODE 77
      ENVIRONMENT "BIN=${NUMERI_BIN_DIR};${prefix}_LIB=${CMAKE_CURRENT_SOURCE_DIR}/${library};LC_ALL=C.UTF-8")
  endforeach()
endfunction()

# numeri_perftest(NAME source.cpp ... LIBS lib ...): a perf test, label perf:
# speed tricks timed beside plain ways of doing the same work, each ratio
# against a floor (tests/support/perf_ratio.h). Not in the sanitizer build,
# whose checks cost each side differently.
function(numeri_perftest name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  if(NUMERI_SANITIZE)
    return()
  endif()
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME perf.${name} COMMAND ${name})
  # Alone, so that the other tests do not take its processor in the middle of a turn.
  set_tests_properties(perf.${name} PROPERTIES LABELS perf RUN_SERIAL TRUE)
endfunction()
