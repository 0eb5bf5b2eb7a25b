// The program's entry. `--rate FILE` rates puzzles, `--import FILE` and
// `--export FILE` work on the library, `--canonical FILE` prints the
// puzzles' canonical forms; these end without a window. Any other arguments
// have no effect, and every way out of the window returns 0.
#include <iostream>

#include "canonical_command_line.h"
#include "library_command_line.h"
#include "rate_command_line.h"
#include "startup.h"
#include "sudoku_application.h"

int main(int argc, char* argv[])
{
    if (const auto status = rules::RunRateCommandLine(argc, argv, std::cin, std::cout, std::cerr))
        return *status;
    if (const auto status = RunLibraryCommandLine(argc, argv, std::cout, std::cerr))
        return *status;
    if (const auto status = RunCanonicalCommandLine(argc, argv, std::cin, std::cout, std::cerr))
        return *status;
    SudokuApplication application(argv);
    return RunProgram();
}
