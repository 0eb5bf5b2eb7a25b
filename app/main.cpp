// The program's entry. Arguments that start with an option are a command
// line (app/command_line/): `--rate`, `--path`, `--generate`, `--canonical`,
// `--import`, `--export`, `--help`, run without a window. Any other
// arguments have no effect, and every way out of the window returns 0.
#include <iostream>

#include "command_line.h"
#include "startup.h"
#include "sudoku_application.h"

int main(int argc, char* argv[])
{
    if (command_line::IsCommandLine(argc, argv))
        return command_line::RunCommandLine(argc, argv, std::cin, std::cout, std::cerr);
    SudokuApplication application(argv);
    return RunProgram();
}
