// The program's entry. It takes no arguments, and every way out returns 0.
#include "startup.h"
#include "sudoku_application.h"

int main(int, char* argv[])
{
    SudokuApplication application(argv);
    return RunProgram();
}
