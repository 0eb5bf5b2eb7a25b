// The program's entry. `--rate FILE` rates puzzles, `--path FILE` prints
// their solving paths, `--generate N ...`
// writes new puzzles, `--canonical FILE` prints the puzzles' canonical
// forms, `--import FILE` and `--export FILE` work on the library; these end
// without a window. Any other arguments have no effect, and every way out
// of the window returns 0.
#include <iostream>

#include "canonical_command_line.h"
#include "generate_command_line.h"
#include "library_command_line.h"
#include "path_command_line.h"
#include "rate.h"
#include "rate_command_line.h"
#include "startup.h"
#include "sudoku_application.h"

int main(int argc, char* argv[])
{
    if (const auto status = rules::RunRateCommandLine(argc, argv, std::cin, std::cout, std::cerr))
        return *status;
    if (const auto status = rules::RunPathCommandLine(argc, argv, std::cin, std::cout, std::cerr))
        return *status;
    if (const auto status = RunGenerateCommandLine(argc, argv, std::cout, std::cerr, logic::Rate))
        return *status;
    if (const auto status = RunLibraryCommandLine(argc, argv, std::cout, std::cerr))
        return *status;
    if (const auto status = RunCanonicalCommandLine(argc, argv, std::cin, std::cout, std::cerr))
        return *status;
    SudokuApplication application(argv);
    return RunProgram();
}
