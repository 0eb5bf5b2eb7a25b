#pragma once
// Every command the program runs without a window, behind one entry: main
// asks whether the arguments are a command line, and if so runs it.
#include <istream>
#include <ostream>

namespace command_line {

// True when the first argument is an option ("--rate", "--seed", "-h"...):
// then the arguments are a command line, in any order, and never open the
// window. Other arguments are left to the window, which ignores them.
bool IsCommandLine(int argc, const char* const argv[]);

// Parses the arguments and runs the command they name. The exit status: 0
// when it did all it was asked, 1 with a one-line reason on `errors` when
// the arguments are wrong or the command failed. `input` stands for
// standard input ("-" as a file name).
int RunCommandLine(int argc, const char* const argv[], std::istream& input, std::ostream& output,
                   std::ostream& errors);

}  // namespace command_line
