# Runs the program with library and rating arguments where no window can open (no
# display, the X11 platform asked for), and checks its exit status, what it
# prints, and the files it leaves.
#   cmake -DPROGRAM=... -DFOLDER=... -P command_line_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
set(dots ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...")
file(WRITE "${FOLDER}/in.txt" "${dots} # first\nnot a puzzle\n${dots}\n")

function(run expected_status)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
            "${PROGRAM}" ${ARGN}
    WORKING_DIRECTORY "${FOLDER}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status STREQUAL expected_status)
    message(FATAL_ERROR "sudoku ${ARGN}: status ${status}, expected ${expected_status}\n${output}${errors}")
  endif()
  string(REGEX MATCHALL "\n" breaks "${errors}")
  list(LENGTH breaks lines)
  if(expected_status STREQUAL "0" AND NOT errors STREQUAL "")
    message(FATAL_ERROR "sudoku ${ARGN}: said on standard error: ${errors}")
  endif()
  if(NOT expected_status STREQUAL "0" AND NOT lines EQUAL 1)
    message(FATAL_ERROR "sudoku ${ARGN}: expected a one-line reason, got: ${errors}")
  endif()
  set(printed "${output}" PARENT_SCOPE)
endfunction()

run(0 --import in.txt)
file(SIZE "${FOLDER}/sudoku.db" size)
if(NOT size EQUAL 282)
  message(FATAL_ERROR "the import left ${size} bytes in sudoku.db, expected two records (282)")
endif()
run(0 --export out.txt)
file(READ "${FOLDER}/out.txt" exported HEX)
string(HEX "${dots} # first\r\n${dots}\r\n" expected)
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "the export wrote (in hex): ${exported}")
endif()
run(1 --import missing.txt)
run(1 --export)
run(1 --export sudoku.db)
file(SIZE "${FOLDER}/sudoku.db" size)
if(NOT size EQUAL 282)
  message(FATAL_ERROR "a refused command changed sudoku.db (${size} bytes)")
endif()

# Ratings: one line per puzzle, nothing asked of a display either.
set(easy ".........5.43.......89...158....7....3..2.......16.....1.5...68......79.72..3.1..")
file(WRITE "${FOLDER}/rate.txt" "${easy}\n")
run(0 --rate rate.txt --threads 2)
if(NOT printed STREQUAL "${easy} 1.5/1.2/1.2 ヒドゥンシングル (Hidden Single)\n")
  message(FATAL_ERROR "sudoku --rate printed: ${printed}")
endif()
run(1 --rate missing.txt)
# Canonical forms: one line per puzzle, the same line for the same puzzle,
# the line without a puzzle named; the library stays as it was.
file(WRITE "${FOLDER}/forms.txt" "${dots}\n${dots}\n")
run(0 --canonical forms.txt)
string(REPLACE "\n" ";" forms "${printed}")
list(LENGTH forms count)
list(GET forms 0 first)
list(GET forms 1 second)
string(LENGTH "${first}" length)
if(NOT count EQUAL 3 OR NOT length EQUAL 81 OR NOT first STREQUAL second OR NOT first MATCHES "^[1-9.]+$")
  message(FATAL_ERROR "sudoku --canonical printed: ${printed}")
endif()
run(1 --canonical in.txt)
string(LENGTH "${printed}" length)
if(NOT length EQUAL 164)
  message(FATAL_ERROR "sudoku --canonical of a file with a bad line printed: ${printed}")
endif()
file(SIZE "${FOLDER}/sudoku.db" size)
if(NOT size EQUAL 282)
  message(FATAL_ERROR "sudoku --canonical changed sudoku.db (${size} bytes)")
endif()

# Options in any order are a command line, never a window; an unknown option
# ends with status 1 and one line.
run(0 --seed 1 --generate 1)
string(LENGTH "${printed}" length)
if(length LESS 85)
  message(FATAL_ERROR "sudoku --seed 1 --generate 1 printed: ${printed}")
endif()
run(1 --seed 1 --frobnicate)
run(0 --help)
foreach(command --rate --canonical --generate --import --export --help)
  string(FIND "${printed}" "  ${command}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "sudoku --help does not list ${command}: ${printed}")
  endif()
endforeach()

# Output that cannot be written (a full device) is status 1 with one line.
if(EXISTS /dev/full)
  function(run_into_full_device)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
              "${PROGRAM}" ${ARGN}
      WORKING_DIRECTORY "${FOLDER}" OUTPUT_FILE /dev/full
      RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 1 OR NOT errors MATCHES "^sudoku: [^\n]*cannot be written\n$")
      message(FATAL_ERROR "sudoku ${ARGN} > /dev/full: status ${status}: ${errors}")
    endif()
  endfunction()
  run_into_full_device(--generate 1 --seed 1)
  run_into_full_device(--rate rate.txt)
  run_into_full_device(--canonical forms.txt)
  run_into_full_device(--export full.txt)
  run_into_full_device(--import forms.txt)
  run_into_full_device(--help)
endif()
