// The program's entry. `--import FILE` and `--export FILE` work on the
// library, `--generate N ...` writes new puzzles, and all three end without
// a window; any other arguments have no effect, and
// every way out of the window returns 0.
#include <iostream>

#include "generate_command_line.h"
#include "library_command_line.h"
#include "rate.h"
#include "startup.h"
#include "sudoku_application.h"

int main(int argc, char* argv[])
{
    if (const auto status = RunGenerateCommandLine(argc, argv, std::cout, std::cerr, logic::Rate))
        return *status;
    if (const auto status = RunLibraryCommandLine(argc, argv, std::cout, std::cerr))
        return *status;
    SudokuApplication application(argv);
    return RunProgram();
}
