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
  set(last_output "${output}" PARENT_SCOPE)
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
if(NOT last_output STREQUAL "${easy} 1.5/1.2/1.2 ヒドゥンシングル (Hidden Single)\n")
  message(FATAL_ERROR "sudoku --rate printed: ${last_output}")
endif()
run(1 --rate missing.txt)
